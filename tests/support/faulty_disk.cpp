#include "tests/support/faulty_disk.h"

#include "tests/support/disk_cache.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace vx::test {

namespace {

// A power cut armed: where it strikes, and what the disk holds only in its cache until then.
struct power_cut {
    int at = 0;
    std::mt19937 random;
    disk_cache cache;
};

// The state of the one disk that lives.
struct disk_state {
    bool lives = false;
    sqlite3_vfs* real = nullptr; ///< kept once found: a file opened through the shim may outlive it
    std::optional<faulty_disk::fault> armed;
    int at = 0;
    int changes = 0;
    int writes = 0;
    bool struck = false;
    std::optional<power_cut> cut;
};
disk_state disk;

// A file of the faulty disk: its own methods in front, the real file behind it in the same block.
struct shim_file {
    sqlite3_file base;
    /// Its full path, which SQLite keeps until the file is closed; nothing for a temporary file, which
    /// a power cut takes away anyway.
    const char* name;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

shim_file* shim(sqlite3_file* file)
{
    return reinterpret_cast<shim_file*>(file);
}

[[noreturn]] void cut_power()
{
    const std::string failed = disk.cut->cache.cut(disk.cut->random);
    if (!failed.empty()) {
        std::fprintf(stderr, "faulty_disk: the power cut is not played out: %s", failed.c_str());
        std::_Exit(1);
    }
    std::_Exit(faulty_disk::power_cut_exit);
}

// Counts a call that changes the disk; answers the error it is to fail with, or SQLITE_OK.
int counted(bool writes, int io_error)
{
    ++disk.changes;
    if (writes)
        ++disk.writes;
    if (disk.cut && disk.changes == disk.cut->at)
        cut_power();
    if (!disk.armed)
        return SQLITE_OK;
    if (*disk.armed == faulty_disk::fault::io_error && disk.changes == disk.at) {
        disk.struck = true;
        return io_error;
    }
    if (*disk.armed == faulty_disk::fault::disk_full && writes && disk.writes >= disk.at) {
        disk.struck = true;
        return SQLITE_FULL;
    }
    return SQLITE_OK;
}

int shim_close(sqlite3_file* file)
{
    return shim(file)->real()->pMethods->xClose(shim(file)->real());
}

int shim_read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset)
{
    return shim(file)->real()->pMethods->xRead(shim(file)->real(), into, amount, offset);
}

// The file's size, or nothing where it cannot be read.
std::optional<sqlite3_int64> size_of(sqlite3_file* file)
{
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return std::nullopt;
    return size;
}

// What the file holds from `offset` for at most `amount` bytes, short at its end.
std::optional<std::string> held(sqlite3_file* file, sqlite3_int64 size, sqlite3_int64 offset,
                                sqlite3_int64 amount)
{
    std::string bytes(static_cast<std::size_t>(std::max<sqlite3_int64>(0, std::min(amount, size - offset))),
                      '\0');
    if (!bytes.empty() &&
        file->pMethods->xRead(file, bytes.data(), static_cast<int>(bytes.size()), offset) != SQLITE_OK)
        return std::nullopt;
    return bytes;
}

// Whether the cache of a power cut armed keeps this file.
bool cached(sqlite3_file* file)
{
    return disk.cut && shim(file)->name;
}

int shim_write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset)
{
    if (const int failure = counted(true, SQLITE_IOERR_WRITE))
        return failure;
    sqlite3_file* real = shim(file)->real();
    if (cached(file)) {
        const std::optional<sqlite3_int64> size = size_of(real);
        const std::optional<std::string> before = size ? held(real, *size, offset, amount) : std::nullopt;
        if (!before)
            return SQLITE_IOERR_WRITE;
        disk.cut->cache.writing(
            shim(file)->name, *size, offset, *before,
            std::string(static_cast<const char*>(from), static_cast<std::size_t>(amount)));
    }
    return real->pMethods->xWrite(real, from, amount, offset);
}

int shim_truncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int failure = counted(false, SQLITE_IOERR_TRUNCATE))
        return failure;
    sqlite3_file* real = shim(file)->real();
    if (cached(file)) {
        const std::optional<sqlite3_int64> was = size_of(real);
        const std::optional<std::string> before = was ? held(real, *was, size, *was - size) : std::nullopt;
        if (!before)
            return SQLITE_IOERR_TRUNCATE;
        disk.cut->cache.truncating(shim(file)->name, *was, size, *before);
    }
    return real->pMethods->xTruncate(real, size);
}

// What reaches the disk is the same without the flush, which only makes the tests wait; a power cut
// armed learns what has become durable.
int shim_sync(sqlite3_file* file, int)
{
    if (const int failure = counted(false, SQLITE_IOERR_FSYNC))
        return failure;
    if (cached(file)) {
        const std::optional<sqlite3_int64> size = size_of(shim(file)->real());
        if (!size)
            return SQLITE_IOERR_FSYNC;
        disk.cut->cache.synced(shim(file)->name, *size);
    }
    return SQLITE_OK;
}

int shim_file_size(sqlite3_file* file, sqlite3_int64* size)
{
    return shim(file)->real()->pMethods->xFileSize(shim(file)->real(), size);
}

int shim_lock(sqlite3_file* file, int level)
{
    return shim(file)->real()->pMethods->xLock(shim(file)->real(), level);
}

int shim_unlock(sqlite3_file* file, int level)
{
    return shim(file)->real()->pMethods->xUnlock(shim(file)->real(), level);
}

int shim_check_reserved_lock(sqlite3_file* file, int* reserved)
{
    return shim(file)->real()->pMethods->xCheckReservedLock(shim(file)->real(), reserved);
}

int shim_file_control(sqlite3_file* file, int operation, void* argument)
{
    return shim(file)->real()->pMethods->xFileControl(shim(file)->real(), operation, argument);
}

int shim_sector_size(sqlite3_file* file)
{
    return shim(file)->real()->pMethods->xSectorSize(shim(file)->real());
}

int shim_device_characteristics(sqlite3_file* file)
{
    return shim(file)->real()->pMethods->xDeviceCharacteristics(shim(file)->real());
}

// Version 1: a rollback journal needs neither shared memory nor memory-mapped pages.
const sqlite3_io_methods shim_methods = {
    1,
    shim_close,
    shim_read,
    shim_write,
    shim_truncate,
    shim_sync,
    shim_file_size,
    shim_lock,
    shim_unlock,
    shim_check_reserved_lock,
    shim_file_control,
    shim_sector_size,
    shim_device_characteristics,
};

int shim_open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags)
{
    shim_file* opened = shim(file);
    opened->base.pMethods = nullptr;
    opened->name = flags & SQLITE_OPEN_DELETEONCLOSE ? nullptr : name;
    int existed = 1;
    if (disk.cut && opened->name &&
        disk.real->xAccess(disk.real, name, SQLITE_ACCESS_EXISTS, &existed) != SQLITE_OK)
        return SQLITE_CANTOPEN;
    const int code = disk.real->xOpen(disk.real, name, opened->real(), flags, out_flags);
    if (opened->real()->pMethods)
        opened->base.pMethods = &shim_methods;
    if (code == SQLITE_OK && cached(file)) {
        const std::optional<sqlite3_int64> size = size_of(opened->real());
        if (!size) {
            opened->real()->pMethods->xClose(opened->real());
            opened->base.pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
        // SQLite's file system syncs the folder of a journal it makes with the journal's first sync.
        const bool creates = flags & SQLITE_OPEN_CREATE;
        const bool journal = flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL);
        disk.cut->cache.opened(name, *size, creates && !existed, creates && journal);
    }
    return code;
}

// Like a sync, the directory's sync after a deletion flushes nothing; a power cut armed learns of it.
int shim_delete(sqlite3_vfs*, const char* name, int sync_folder)
{
    if (const int failure = counted(false, SQLITE_IOERR_DELETE))
        return failure;
    if (disk.cut)
        disk.cut->cache.removing(name, sync_folder != 0);
    return disk.real->xDelete(disk.real, name, 0);
}

int shim_access(sqlite3_vfs*, const char* name, int flags, int* answer)
{
    return disk.real->xAccess(disk.real, name, flags, answer);
}

int shim_full_pathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return disk.real->xFullPathname(disk.real, name, size, out);
}

int shim_randomness(sqlite3_vfs*, int size, char* out)
{
    return disk.real->xRandomness(disk.real, size, out);
}

int shim_sleep(sqlite3_vfs*, int microseconds)
{
    return disk.real->xSleep(disk.real, microseconds);
}

int shim_current_time(sqlite3_vfs*, double* now)
{
    return disk.real->xCurrentTime(disk.real, now);
}

int shim_last_error(sqlite3_vfs*, int size, char* out)
{
    return disk.real->xGetLastError(disk.real, size, out);
}

void* shim_dl_open(sqlite3_vfs*, const char* name)
{
    return disk.real->xDlOpen(disk.real, name);
}

void shim_dl_error(sqlite3_vfs*, int size, char* out)
{
    disk.real->xDlError(disk.real, size, out);
}

void (*shim_dl_sym(sqlite3_vfs*, void* library, const char* symbol))()
{
    return disk.real->xDlSym(disk.real, library, symbol);
}

void shim_dl_close(sqlite3_vfs*, void* library)
{
    disk.real->xDlClose(disk.real, library);
}

// Version 1 as well: SQLite falls back on xCurrentTime. Sizes are the real system's, set on use.
sqlite3_vfs shim_vfs = {
    1,
    0,
    0,
    nullptr,
    "faulty_disk",
    nullptr,
    shim_open,
    shim_delete,
    shim_access,
    shim_full_pathname,
    shim_dl_open,
    shim_dl_error,
    shim_dl_sym,
    shim_dl_close,
    shim_randomness,
    shim_sleep,
    shim_current_time,
    shim_last_error,
};

} // namespace

faulty_disk::faulty_disk()
{
    if (disk.lives)
        throw std::logic_error("one faulty disk at a time");
    if (!disk.real)
        disk.real = sqlite3_vfs_find(nullptr);
    disk.lives = true;
    count_anew();
    shim_vfs.szOsFile = static_cast<int>(sizeof(shim_file)) + disk.real->szOsFile;
    shim_vfs.mxPathname = disk.real->mxPathname;
    sqlite3_vfs_register(&shim_vfs, 1);
}

faulty_disk::~faulty_disk()
{
    sqlite3_vfs_unregister(&shim_vfs);
    sqlite3_vfs_register(disk.real, 1);
    count_anew();
    disk.lives = false;
}

void faulty_disk::strike(fault kind, int at)
{
    disk.armed = kind;
    disk.at = at;
    disk.changes = disk.writes = 0;
    disk.struck = false;
}

void faulty_disk::cut_power(int at, std::uint32_t seed)
{
    count_anew();
    disk.cut.emplace(power_cut{.at = at, .random = std::mt19937(seed), .cache = {}});
}

void faulty_disk::heal()
{
    disk.armed.reset();
    disk.cut.reset();
}

void faulty_disk::count_anew()
{
    heal();
    disk.changes = disk.writes = 0;
    disk.struck = false;
}

int faulty_disk::changes() const
{
    return disk.changes;
}

int faulty_disk::writes() const
{
    return disk.writes;
}

bool faulty_disk::struck() const
{
    return disk.struck;
}

} // namespace vx::test
