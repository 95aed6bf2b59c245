#pragma once

#include <cstdint>

namespace vx::test {

/// A disk that fails on purpose: while one lives it is SQLite's default file system, passing every call
/// on to the real one it wraps, and it counts the calls that change what is on the disk (writes, syncs,
/// truncations and deletions of files) so that a test can make one of them fail, or cut the power there.
/// A sync is counted and may fail, but flushes nothing, and a deletion does not sync its folder: the
/// test itself does not survive a power cut, and a cut is played out on the files instead
/// (disk_cache.h). One at a time; the real file system is the default again once it is gone; a file
/// opened through it may outlive it, and then only passes its calls on.
class faulty_disk {
public:
    enum class fault {
        io_error,  ///< the chosen call fails once with SQLite's I/O error for it; later calls go through
        disk_full, ///< the chosen write and every later one fail with SQLITE_FULL, until heal()
    };

    faulty_disk();
    ~faulty_disk();
    faulty_disk(const faulty_disk&) = delete;
    faulty_disk& operator=(const faulty_disk&) = delete;

    /// Counts from 0 again and arms the fault at the `at`-th call it can strike, counted from 1: any
    /// call that changes the disk for an I/O error, a write for a full disk.
    void strike(fault kind, int at);
    /// The code a program ends with at a power cut that was played out on its files.
    static constexpr int power_cut_exit = 75;
    /// Counts from 0 again and cuts the power at the `at`-th call that changes the disk, counted from 1,
    /// before it takes effect: the files keep what was durable (disk_cache::cut, its choices drawn from
    /// `seed`) and the program ends at once with power_cut_exit, as the machine would stop. Where the
    /// files cannot be put in that state, it says why on the standard error and ends with 1.
    void cut_power(int at, std::uint32_t seed);
    /// Disarms the fault; counting goes on.
    void heal();
    /// Counts from 0 again with no fault armed.
    void count_anew();
    /// The calls of each kind counted since strike or count_anew.
    int changes() const;
    int writes() const;
    /// Whether the armed fault has struck.
    bool struck() const;
};

} // namespace vx::test
