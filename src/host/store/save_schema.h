// The layout of the save database: one table of integers under text keys, and a mark in the
// file header that says the database is ours; plus how long to wait for a lock on it.
#pragma once
#include <cstdint>

namespace host {

constexpr const char* kSaveFileName = "nightwall.db";
// Another program holding the file gets this long before we give up (main thread).
constexpr int kSaveBusyTimeoutMs = 200;
// "NWAL", written to the header's application_id.
constexpr int32_t kSaveApplicationId = 0x4E57414C;
constexpr const char* kCreateSaveTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kMarkSaveFile = "PRAGMA application_id = 1314341196";
static_assert(kSaveApplicationId == 1314341196, "kMarkSaveFile carries the application id");

}  // namespace host
