/*
 * Keeps an undo list per file and, for paths made or removed, what the folder last held, so that a
 * power cut can be played out on the real files. The calls made before a write, truncation or
 * removal store the old bytes; a sync drops them, as the file's present state is then durable.
 * cut() undoes what remains, puts back a random part of the last write, and only then lets made or
 * removed files vanish or return.
 */
#include "tests/support/disk_cache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace vx::test {

namespace {

std::optional<std::string> read_whole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened answers nothing, which differs from an empty file's empty
    // string.
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool write_whole(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the stream's
    // state.
    out.close();
    return static_cast<bool>(out);
}

std::string folder_of(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

disk_cache::file& disk_cache::known(const std::string& path, std::int64_t size)
{
    // The size counts only when the path is new; a known file keeps its record.
    return files_.try_emplace(path, file{.durable_size = size}).first->second;
}

void disk_cache::writing(const std::string& path, std::int64_t size, std::int64_t offset, std::string before,
                         std::string data)
{
    file& record = known(path, size);
    record.changes.push_back({offset, std::move(before)});
    record.last_offset = offset;
    record.last_write = std::move(data);
}

void disk_cache::truncating(const std::string& path, std::int64_t size, std::int64_t length,
                            std::string before)
{
    known(path, size).changes.push_back({length, std::move(before)});
}

void disk_cache::synced(const std::string& path, std::int64_t size)
{
    file& record = known(path, size);
    record.durable_size = size;
    record.changes.clear();
    record.last_write.clear();
    if (record.syncs_folder) {
        record.syncs_folder = false;
        folder_synced(path);
    }
}

void disk_cache::opened(const std::string& path, std::int64_t size, bool created, bool syncs_folder)
{
    // A new file is empty on the disk until a sync makes its writes durable.
    file& record = known(path, created ? 0 : size);
    // Once asked for, the folder's sync stays pending until synced() clears it.
    record.syncs_folder = record.syncs_folder || syncs_folder;
    if (created)
        entries_.try_emplace(path, entry{.existed = false});
}

void disk_cache::removing(const std::string& path, bool syncs_folder)
{
    const auto record = files_.find(path);
    const std::optional<std::string> now = read_whole(path);
    // The first entry for a path stands: a file made and then removed before its folder's sync is
    // still one that did not exist.
    if (now)
        entries_.try_emplace(
            path,
            entry{.existed = true, .durable = record == files_.end() ? *now : durable(record->second, *now)});
    if (record != files_.end())
        files_.erase(record);
    if (syncs_folder)
        folder_synced(path);
}

void disk_cache::folder_synced(const std::string& path)
{
    const std::string folder = folder_of(path);
    // The path is that of a file, and the entries of all its siblings go with it.
    std::erase_if(entries_, [&](const auto& each) { return folder_of(each.first) == folder; });
}

std::string disk_cache::durable(const file& record, std::string now)
{
    // Newest first, because each `before` was read with the older changes already in place. A
    // later truncation may have left the file shorter than an older change reaches, hence the
    // growing.
    for (auto change = record.changes.rbegin(); change != record.changes.rend(); ++change) {
        const auto end = static_cast<std::size_t>(change->offset) + change->before.size();
        if (now.size() < end)
            now.resize(end);
        now.replace(static_cast<std::size_t>(change->offset), change->before.size(), change->before);
    }
    // Cuts off what writes past the old end had added, for which `before` holds no bytes.
    now.resize(static_cast<std::size_t>(record.durable_size));
    return now;
}

std::string disk_cache::cut(std::mt19937& random) const
{
    std::string failed;
    for (const auto& [path, record] : files_) {
        if (record.changes.empty())
            continue;
        // A file moved away by other means than these calls keeps what it has.
        const std::optional<std::string> now = read_whole(path);
        if (!now)
            continue;
        std::string left = durable(record, *now);
        if (!record.last_write.empty()) {
            // The write may have reached the disk up to any boundary of its sectors, or to its end.
            const std::int64_t begin = record.last_offset;
            const std::int64_t end = begin + static_cast<std::int64_t>(record.last_write.size());
            std::vector<std::int64_t> ends{begin};
            // A write of 1000 bytes at 1000 may end at 1000 (nothing arrived), 1024, 1536 or 2000.
            for (std::int64_t boundary = (begin / sector + 1) * sector; boundary < end; boundary += sector)
                ends.push_back(boundary);
            ends.push_back(end);
            const std::int64_t reached = ends[random() % ends.size()];
            // The durable file may end before the write begins; the gap is filled with zeros.
            if (static_cast<std::int64_t>(left.size()) < reached)
                left.resize(static_cast<std::size_t>(reached));
            left.replace(static_cast<std::size_t>(begin), static_cast<std::size_t>(reached - begin),
                         record.last_write, 0, static_cast<std::size_t>(reached - begin));
        }
        if (!write_whole(path, left))
            failed += path + " cannot be put back\n";
    }
    for (const auto& [path, before] : entries_) {
        if (random() % 2 != 0)
            continue;
        std::error_code removed;
        // remove() also answers false for a file already gone, so only an error code counts as
        // failure.
        if (before.existed ? !write_whole(path, before.durable)
                           : !std::filesystem::remove(path, removed) && removed)
            failed += path + (before.existed ? " cannot come back\n" : " cannot vanish\n");
    }
    return failed;
}

} // namespace vx::test
