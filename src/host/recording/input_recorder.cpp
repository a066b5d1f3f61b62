/*
 * Turns a run into script lines. The constructor writes the starting state and hooks the press and
 * ad observers; beforeFrame then notes stick changes and counts frames, and finish closes the
 * script. All lines after the opening comments go through line(), which first writes the frames
 * counted so far, so each input lands between the same two frames in the replay.
 */
#include "host/recording/input_recorder.h"

#include <algorithm>
#include <stdexcept>

#include "host/ads/ad_network.h"
#include "host/backend/backend.h"
#include "host/bindings.h"
#include "host/engine.h"
#include "host/input/joystick.h"
#include "host/recording/script_number.h"
#include "host/scenario/state_dump.h"

namespace host {

namespace {

// A long pause is written as several `frames` lines, each a minute or less.
constexpr long kFramesPerLine = 3600;

// Whether a store key can stand as one word of a script line.
bool scriptWord(const std::string& word) {
  // A blank would split the key into two words, and # is what the script's own comment lines begin
  // with.
  return !word.empty() && std::none_of(word.begin(), word.end(), [](char c) {
    return c == '#' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
  });
}

const char* fillName(const AdNetwork& ads, AdNetwork::Kind kind) { return ads.fill(kind) ? "fill" : "empty"; }

}  // namespace

InputRecorder::InputRecorder(Engine& engine, Backend& backend, const std::string& path, uint64_t seed,
                             const std::string& first_scene)
    : engine_(engine), backend_(backend), path_(path), out_(path) {
  if (!out_) throw std::runtime_error("--record " + path + ": cannot be written");
  out_ << "# A recorded run of nightwall. Replay it exactly with\n"
       << "#   nightwall --headless --script FILE --save-dir EMPTY_DIR\n"
       << "# (the same content; an empty save folder, since the store it began with is below).\n";
  line("seed " + std::to_string(seed));
  line("screen " + std::to_string(engine.screen().width) + " " + std::to_string(engine.screen().height));
  for (AdNetwork::Kind kind : {AdNetwork::Kind::Rewarded, AdNetwork::Kind::Interstitial, AdNetwork::Kind::Secondary})
    line(std::string("ads ") + AdNetwork::kindName(kind) + " " + fillName(engine.ads(), kind));
  for (const auto& [key, value] : engine.store().all()) {
    if (!scriptWord(key)) throw std::runtime_error("--record: the store key \"" + key + "\" cannot be written in a script");
    line("store " + key + " " + std::to_string(value));
  }
  line(first_scene == "Main" ? std::string("start") : "scene " + first_scene);

  // The observers hold this, so they are set after the last throw above: a constructor that throws
  // runs no destructor, and nothing would detach them.
  engine.setPressObserver([this](const std::string& handler, int index) { pressed(handler, index); });
  engine.ads().setEndObserver([this](bool watched_to_end) { adEnded(watched_to_end); });
}

InputRecorder::~InputRecorder() { detach(); }

void InputRecorder::detach() {
  // Runs from finish and again from the destructor, which does no harm. The engine must still
  // exist at both times.
  engine_.setPressObserver({});
  engine_.ads().setEndObserver({});
}

void InputRecorder::line(const std::string& text) {
  if (finished_) return;
  // 8000 pending frames become lines of 3600, 3600 and 800, and the count ends at 0.
  for (; frames_pending_ > 0; frames_pending_ -= std::min(frames_pending_, kFramesPerLine))
    out_ << "frames " << std::min(frames_pending_, kFramesPerLine) << "\n";
  out_ << text << "\n";
  out_.flush();
}

void InputRecorder::pressed(const std::string& handler, int index) {
  // Leaving the program is the end of the script; the press changes nothing else.
  if (backend_.quitRequested()) return;
  line("press " + handler + (Handlers::instance().takesIndex(handler) ? " " + std::to_string(index) : std::string()));
}

void InputRecorder::adEnded(bool watched_to_end) { line(watched_to_end ? "ad finish" : "ad close"); }

void InputRecorder::beforeFrame() {
  Joystick* stick = stick_.get();
  if (stick && stick->dragged()) {
    float h = stick->horizontal(), v = stick->vertical();
    // A drag's first frame is written even at 0 0, since the stick was not held before; after that
    // only changes are.
    if (!stick_held_ || h != stick_h_ || v != stick_v_) line("stick " + scriptNumber(h) + " " + scriptNumber(v));
    stick_held_ = true;
    stick_h_ = h;
    stick_v_ = v;
  } else if (stick_held_) {
    line("release");
    stick_held_ = false;
  }
  // Counted after the stick lines, because this frame has yet to run. If the stick moves before
  // frame 101, the script gets 100 frames, then the stick, and this frame opens the next count.
  ++frames_pending_;
}

std::string InputRecorder::finish() {
  // Must come before finished_ is set, or line() would drop the dump and the frames still pending.
  line("dump");
  finished_ = true;
  detach();
  out_.close();
  // Checked after closing, so that a failed last write shows; the stream also keeps any earlier
  // write error until here.
  if (!out_) throw std::runtime_error("--record " + path_ + ": could not be written in full");
  return dumpState(engine_);
}

}  // namespace host
