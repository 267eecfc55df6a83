/*
 * Tests the SQLite stores on real files, through restarts, damage, locks, full disks and kills. A
 * store answers from memory, and Flush carries its changes to its own file, all or none. Restart
 * plays the end of one run and the start of the next, so what was not flushed is lost there. Where
 * the store's own view is not enough, the tests read the file itself, as bytes or through a second
 * Database.
 */
#include "platform/sqlite/sqlite_stores.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sqlite/database.h"
#include "support/fake_platform.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SqliteStoresTest : public testing::Test {
 protected:
  // Nothing is flushed on the way, and a Store reference taken before the call must not be used
  // after it.
  Store& Restart() {
    stores_.reset();
    return stores_.emplace(folder_.path(), log_).Open("Main");
  }

  std::string Bytes(const std::string& file) const { return FolderAssets(folder_.path()).Read(file); }

  TempFolder folder_;
  FakeLog log_;
  std::optional<FullDisk> disk_;  // Outlives the stores that lie on it.
  std::optional<SqliteStores> stores_;
};

TEST_F(SqliteStoresTest, KeepsWhatWasFlushedAndNothingElse) {
  Store& store = Restart();
  store.Set("coins", "7");
  store.Set("it's'); DROP TABLE kv;--", "\"Привет\"");
  // Never flushed: each name has a file of its own, and the flush of "Main" does not save "Data".
  stores_->Open("Data").Set("locs", "\"<data/>\"");
  // Opening "Main" again leads to the same store, so this flush saves what was set through
  // `store`.
  ASSERT_TRUE(stores_->Open("Main").Flush());
  store.Set("coins", "8");
  EXPECT_EQ(store.Get("coins"), "8");

  Store& reopened = Restart();
  EXPECT_EQ(reopened.Get("coins"), "7");
  EXPECT_THAT(reopened.Keys(), ElementsAre("coins", "it's'); DROP TABLE kv;--"));
  EXPECT_EQ(stores_->Open("Data").Get("locs"), std::nullopt);
  // Read past the store, to show that the value lies in the file exactly as it was set, quotes
  // included.
  EXPECT_EQ(Database(folder_ / "Main.db").Run("SELECT value FROM kv WHERE key LIKE 'it%'").at(0).at(0), "\"Привет\"");
}

TEST_F(SqliteStoresTest, SetsEachUnreadableFileAsideAndStartsEmpty) {
  Store& store = Restart();
  // Long enough to spread over many pages, so the cuts below hit real content and sound.size() -
  // 4096 stays positive.
  store.Set("mapSave", std::string(50'000, '1'));
  ASSERT_TRUE(store.Flush());
  stores_.reset();
  const std::string sound = Bytes("Main.db");
  // Three kinds of damage: no database at all, a file cut in half, and one whose first 4096 bytes,
  // header included, are intact while the rest is overwritten.
  const std::string damaged[] = {"not a database at all, but long enough to be taken for a header",
                                 sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};

  for (const std::string& bytes : damaged) {
    stores_.reset();
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // Restart opens it.
    std::ofstream(folder_ / "Main.db", std::ios::binary) << bytes;
    Store& fresh = Restart();
    EXPECT_TRUE(fresh.Keys().empty());
    fresh.Set("coins", "1");
    EXPECT_TRUE(fresh.Flush());
  }
  // The numbers count up from 1 and no earlier copy is replaced, so each damaged file can still be
  // recovered byte for byte.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Bytes("Main.db.damaged-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(SqliteStoresTest, DoesNotTakeALockedFileForADamagedOne) {
  Database other(folder_ / "Main.db");
  // The lock lasts as long as `other`, to the end of the test. Opening must then fail with the
  // name of the file, and not set a good save aside.
  other.Run("BEGIN EXCLUSIVE");
  EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Main.db")));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Main.db.damaged-1"));
}

TEST_F(SqliteStoresTest, RefusesAFolderThatCannotBeMade) {
  // A plain file stands where the path needs a folder, so "file/saves" cannot be created.
  std::ofstream(folder_ / "file") << "in the way";
  EXPECT_THROW(SqliteStores(folder_ / "file/saves", log_), std::runtime_error);
}

TEST_F(SqliteStoresTest, AFlushOntoAFullDiskChangesNothingAndTheNextMakesItGood) {
  Store& store = Restart();
  store.Set("coins", "1");
  ASSERT_TRUE(store.Flush());
  store.Set("coins", "2");
  store.Set("large", std::string(500'000, '7'));

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit is lowered, to 100,000 bytes for a file against a value of 500,000. The
  // hard limit stays, or the process might be unable to raise the soft one again.
  const rlimit full{.rlim_cur = 100'000, .rlim_max = roomy.rlim_max};
  // By default this signal ends the process; ignored, it leaves the write to fail with an error
  // that Flush can report.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool flushed = store.Flush();
  // Lifted before any check, since the limit holds for whatever file the process writes.
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_FALSE(flushed);
  EXPECT_THAT(log_.lines, Contains(HasSubstr("cannot save")));
  // The small change to "coins" would have fitted, but it is undone together with the large one.
  EXPECT_THAT(Database(folder_ / "Main.db").Run("SELECT * FROM kv"), ElementsAre(ElementsAre("coins", "1")));
  // Nothing is set again: the failed flush has kept both changes for this one.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(Restart().Get("coins"), "2");
  EXPECT_EQ(Restart().Get("large").value_or("").size(), 500'000U);
}

TEST_F(SqliteStoresTest, OnADiskTooFullToOpenAFileReadsTheSaveAndWritesOnceThereIsRoom) {
  disk_.emplace();
  Store& earlier = Restart();
  earlier.Set("coins", "7");
  ASSERT_TRUE(earlier.Flush());
  stores_.reset();
  const std::string saved = Bytes("Main.db");
  disk_->full = true;

  Store& main = Restart();
  Store& data = stores_->Open("Data");  // Never saved before.
  EXPECT_EQ(main.Get("coins"), "7");
  EXPECT_TRUE(data.Keys().empty());
  main.Set("coins", "8");
  data.Set("locs", "\"<data/>\"");
  EXPECT_FALSE(main.Flush());
  EXPECT_FALSE(data.Flush());
  // Two stores opened and two flushes failed, yet there is one line; the count at the end shows
  // that the recovery adds none.
  EXPECT_THAT(log_.lines, ElementsAre(HasSubstr("until space is freed"))) << "said once, for both stores";
  EXPECT_EQ(Bytes("Main.db"), saved);

  disk_->full = false;
  EXPECT_TRUE(main.Flush());
  EXPECT_TRUE(data.Flush());
  EXPECT_EQ(Restart().Get("coins"), "8");
  EXPECT_EQ(stores_->Open("Data").Get("locs"), "\"<data/>\"");
  EXPECT_EQ(log_.lines.size(), 1U);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Main.db.damaged-1"));
  stores_.reset();
}

// Writes the same growing number under every key, for ever, and says on `ready` when the first flush is done.
[[noreturn]] void FlushForEver(Store& store, int ready) {
  for (int generation = 1;; ++generation) {
    // The padding makes each flush large, so that a kill has a chance to land in the middle of
    // one.
    for (const char* key : {"a", "b", "c"}) store.Set(key, std::to_string(generation) + std::string(30'000, ' '));
    store.Flush();
    // Closing the pipe is the signal: the parent's read then returns 0. Later rounds must not
    // close the number again.
    if (generation == 1) close(ready);
  }
}

TEST_F(SqliteStoresTest, AKillWhileFlushingLeavesOneWholeFlush) {
  for (int round = 0; round < 20; ++round) {
    // An SQLite connection must not be carried across a fork, so it is closed first.
    stores_.reset();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never comes back from this call, and so never runs the rest of the test.
    if (child == 0) FlushForEver(Restart(), ready[1]);
    // As long as the parent holds a writing end too, its read would wait for ever.
    close(ready[1]);
    char unused = 0;
    ASSERT_EQ(read(ready[0], &unused, 1), 0);
    close(ready[0]);
    // From 0 to 13,870 microseconds over the 20 rounds, so the kills fall at different points of a
    // flush.
    usleep(round * 730);
    kill(child, SIGKILL);
    // Once the child is reaped, its locks on the file are gone and Restart can open it.
    waitpid(child, nullptr, 0);

    const Store& store = Restart();
    ASSERT_TRUE(store.Get("a"));
    // Which generation survived does not matter, only that the three keys agree on it.
    EXPECT_TRUE(store.Get("a") == store.Get("b") && store.Get("b") == store.Get("c")) << "round " << round;
  }
  EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
}  // namespace torvane
