// A cache of SDL textures by key that frees what has not been drawn for a while, so texts that
// change every frame (counters, floating numbers) do not pile up. Failed loads are remembered
// as empty entries so that they are not retried every frame.
#pragma once
#include <cstdint>
#include <unordered_map>

#include <SDL.h>

namespace host {

template <class Key, class Hash = std::hash<Key>>
class TextureMap {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: the load failed
    int w = 0, h = 0;                // texture size in pixels
    uint64_t used = 0;               // frame of the last draw
  };

  TextureMap() = default;
  TextureMap(const TextureMap&) = delete;
  TextureMap& operator=(const TextureMap&) = delete;
  ~TextureMap() { clear(); }

  // The entry for key, marked as used this frame; null when there is none yet.
  Entry* find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.used = frame_;
    return &it->second;
  }
  // Stores a texture (owned from now on) or a failed load (null) under key.
  Entry& put(const Key& key, SDL_Texture* texture) {
    Entry e;
    e.texture = texture;
    e.used = frame_;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &e.w, &e.h);
    auto [it, fresh] = entries_.emplace(key, e);
    if (!fresh) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it->second = e;
    }
    return it->second;
  }
  // Ends a frame; textures not used for more than keep_frames frames are freed.
  // Remembered failures stay, so that a missing file is reported once.
  void endFrame(uint64_t keep_frames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.texture && frame_ - it->second.used > keep_frames) {
        SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // How many entries are kept, failures included.
  size_t size() const { return entries_.size(); }
  // Frees every texture and forgets every entry.
  void clear() {
    for (auto& [key, e] : entries_)
      if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
  }

 private:
  std::unordered_map<Key, Entry, Hash> entries_;
  uint64_t frame_ = 0;
};

}  // namespace host
