#include "tests/support/disk_cache.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace robustness {

using vx::test::disk_cache;

namespace {

/// A file in a folder of its own, changed as the faulty disk changes one: the cache hears of each
/// change before the file takes it.
class cached_file {
public:
    cached_file() : path_(folder_.filePath("file").toStdString()) {}

    /// The file, `bytes` long, as it stood at the folder's and its own last sync.
    void stand(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
    void make(bool journal)
    {
        std::ofstream{path_, std::ios::binary};
        cache.opened(path_, 0, true, journal);
    }
    void write(std::int64_t offset, const std::string& bytes)
    {
        const std::string now = held();
        cache.writing(
            path_, static_cast<std::int64_t>(now.size()), offset,
            now.substr(std::min<std::size_t>(now.size(), static_cast<std::size_t>(offset)), bytes.size()),
            bytes);
        std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(offset);
        file << bytes;
    }
    void truncate(std::int64_t length)
    {
        const std::string now = held();
        cache.truncating(path_, static_cast<std::int64_t>(now.size()), length,
                         now.substr(static_cast<std::size_t>(length)));
        std::filesystem::resize_file(path_, static_cast<std::uintmax_t>(length));
    }
    void sync() { cache.synced(path_, static_cast<std::int64_t>(held().size())); }
    void remove(bool syncs_folder)
    {
        cache.removing(path_, syncs_folder);
        std::filesystem::remove(path_);
    }

    /// What the file holds, or "absent".
    std::string held() const
    {
        std::ifstream in(path_, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "absent";
    }

    disk_cache cache;

private:
    QTemporaryDir folder_;
    std::string path_;
};

std::string of(std::size_t count, char byte)
{
    return std::string(count, byte);
}

/// The file's bytes in runs, "n512 o512", or "absent".
std::string runs_of(const std::string& bytes)
{
    if (bytes == "absent")
        return bytes;
    std::string runs;
    for (std::size_t begin = 0, end = 0; begin < bytes.size(); begin = end) {
        end = bytes.find_first_not_of(bytes[begin], begin);
        end = end == std::string::npos ? bytes.size() : end;
        if (!runs.empty())
            runs += ' ';
        runs += bytes[begin];
        runs += std::to_string(end - begin);
    }
    return runs;
}

struct cut_case {
    const char* name;
    std::function<void(cached_file&)> before_the_cut;
    std::set<std::string> left; ///< every state that the cut may leave the file in, as runs_of says it
};

void PrintTo(const cut_case& shown, std::ostream* out)
{
    *out << shown.name;
}

const std::string old_bytes = of(1024, 'o');

/// Makes the file anew where its folder has just been synced, then writes and syncs it.
std::function<void(cached_file&)> made_anew(bool journal)
{
    return [journal](cached_file& file) {
        file.remove(true);
        file.make(journal);
        file.write(0, of(512, 'n'));
        file.sync();
    };
}

const cut_case cases[] = {
    {"a_write_since_the_sync_is_lost_or_reaches_whole_sectors",
     [](cached_file& file) { file.write(0, of(1024, 'n')); },
     {"o1024", "n512 o512", "n1024"}},
    {"only_the_last_write_since_the_sync_may_reach_the_disk",
     [](cached_file& file) {
         file.write(0, of(512, 'n'));
         file.write(512, of(512, 'm'));
     },
     {"o1024", "o512 m512"}},
    {"a_write_past_the_end_is_lost_with_the_growth",
     [](cached_file& file) { file.write(1024, of(512, 'n')); },
     {"o1024", "o1024 n512"}},
    {"a_truncation_since_the_sync_is_undone", [](cached_file& file) { file.truncate(512); }, {"o1024"}},
    {"a_synced_write_stays",
     [](cached_file& file) {
         file.write(0, of(1024, 'n'));
         file.sync();
     },
     {"n1024"}},
    {"a_file_made_since_its_folders_sync_may_vanish", made_anew(false), {"absent", "n512"}},
    {"a_journals_first_sync_syncs_its_folder", made_anew(true), {"n512"}},
    {"a_file_removed_since_its_folders_sync_may_come_back_as_it_was_durable",
     [](cached_file& file) {
         file.write(0, of(512, 'n'));
         file.remove(false);
     },
     {"absent", "o1024"}},
    {"a_file_removed_with_its_folder_synced_stays_away",
     [](cached_file& file) { file.remove(true); },
     {"absent"}},
};

class power_cut : public ::testing::TestWithParam<cut_case> {};

// Every state a cut may leave, and only those, shows within a few dozen seeds.
TEST_P(power_cut, leaves_what_was_durable)
{
    std::set<std::string> left;
    for (std::uint32_t seed = 0; seed < 64; ++seed) {
        cached_file file;
        file.stand(old_bytes);
        GetParam().before_the_cut(file);
        std::mt19937 random(seed);
        ASSERT_EQ(file.cache.cut(random), "");
        left.insert(runs_of(file.held()));
    }
    EXPECT_EQ(left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(disk_cache, power_cut, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace robustness
