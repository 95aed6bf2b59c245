#pragma once

#include <QString>

#include <map>
#include <set>
#include <string>

namespace robustness {

/// What the worker has said it did, heard over its runs (worker/books_worker.cpp tells the lines): each
/// receipt and settlement as it was once its commit returned. An operation announced and not confirmed
/// when the worker stopped may or may not have gone through, and stays open: a receipt charged or a
/// settlement then is not asked for, and a receipt it was voiding may be voided or not.
class confirmed_work {
public:
    /// Takes the worker's lines of one run.
    void hear(const QByteArray& said);

    /// Every confirmed receipt and settlement that the books at `path` lack or hold otherwise, one a
    /// line with what was confirmed and what the books hold; nothing where they hold all of it.
    std::string missing_from(const QString& path) const;

    /// The operation the latest run was doing when it stopped, as it was announced; "starting" where
    /// it did not say that the books were open.
    const QString& stopped_in() const { return stopped_in_; }

private:
    std::map<QString, QString> receipts_;    ///< by number
    std::map<QString, QString> settlements_; ///< by 标志
    std::set<QString> voids_in_doubt_;
    QString stopped_in_;
};

} // namespace robustness
