#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vx::test {

/// What a disk has been given and not yet made durable, as a power cut finds it: per file the writes and
/// truncations since its last sync, per folder the files made or removed since its last sync. The files
/// themselves are written at once, as the operating system's cache would show them to every reader;
/// cut() then puts on them what would be left after the power came back. Files are named by their
/// full path; a file is taken as durable as it was when this cache first hears of it.
class disk_cache {
public:
    /// The size of a sector, in bytes: a torn write keeps whole sectors of what it wrote.
    static constexpr std::int64_t sector = 512;

    /// Before `data` is written at `offset` into the file at `path`, which holds `before` there now (up
    /// to its end) and is `size` bytes long.
    void writing(const std::string& path, std::int64_t size, std::int64_t offset, std::string before,
                 std::string data);
    /// Before the file, `size` bytes long, is cut to `length`: `before` is what it holds after `length`.
    void truncating(const std::string& path, std::int64_t size, std::int64_t length, std::string before);
    /// The file, `size` bytes long, has been synced: what it holds now is durable. Where it was opened
    /// with `syncs_folder`, its first sync after that also syncs its folder, as SQLite's file system does
    /// for a journal it makes.
    void synced(const std::string& path, std::int64_t size);
    /// The file has been opened, `size` bytes long; `created` where it did not exist before.
    void opened(const std::string& path, std::int64_t size, bool created, bool syncs_folder);
    /// Before the file is removed; `syncs_folder` where its folder is synced right after.
    void removing(const std::string& path, bool syncs_folder);

    /// Puts on the real files what the power cut leaves, drawing from `random`: each file loses every
    /// write and truncation since its last sync, but the last of its writes may have reached a prefix of
    /// its sectors; a file made or removed since its folder's last sync may vanish or come back as it
    /// was last durable. Answers what could not be put back, nothing where all was.
    std::string cut(std::mt19937& random) const;

private:
    struct change {
        std::int64_t offset;
        std::string before; ///< what the file held from `offset` to its end at that time, at most as long as
                            ///< the change
    };
    struct file {
        std::int64_t durable_size = 0;
        std::vector<change> changes; ///< since the last sync, oldest first
        std::int64_t last_offset = 0;
        std::string last_write; ///< the latest write since the last sync, empty where none
        bool syncs_folder = false;
    };
    /// A file of a folder not synced since it was made or removed: how the folder last held it.
    struct entry {
        bool existed = false;
        std::string durable; ///< its durable bytes, where it existed
    };

    file& known(const std::string& path, std::int64_t size);
    /// The durable bytes of a file that holds `now`.
    static std::string durable(const file& record, std::string now);
    void folder_synced(const std::string& path);

    std::map<std::string, file> files_;
    std::map<std::string, entry> entries_;
};

} // namespace vx::test
