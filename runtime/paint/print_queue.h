#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

// The print system's queues, as its own client library sees them: the toolkit's printer hands a job
// over and says nothing of what became of it, so the desk asks the print system itself. Each call
// opens its own connection to the server and closes it again; none waits for paper to come out, and a
// server that takes the connection but answers nothing, as a hung one does, is given up on after a few
// seconds as unreachable.

/// What keeps a queue from printing now.
enum class queue_trouble {
    none,
    paused,      ///< it takes jobs but holds them
    rejecting,   ///< it refuses new jobs
    gone,        ///< the server has no queue of that name
    unreachable, ///< no print server answers
    not_printed, ///< the queue took the job but holds it or ended it unprinted
    failed,      ///< the server answered with another error
};

/// The server the print system talks to (its host or socket), as it is set now.
QString print_server();

struct [[nodiscard]] default_queue_answer {
    QString name; ///< empty where the print system names none or no server answers
    /// What keeps the queue from printing now; unreachable where no server answers.
    queue_trouble trouble = queue_trouble::none;
};

/// The print system's default queue and what keeps it from printing now, from one answer of the server.
default_queue_answer default_queue();

/// What keeps `queue` from printing now.
queue_trouble trouble_of(const QString& queue);

struct [[nodiscard]] queue_answer {
    queue_trouble trouble = queue_trouble::none; ///< none where the queue took the job
    /// The server's own words where it failed otherwise; empty where there are none.
    QString detail;
};

/// Hands a PDF document to `queue` as one job titled `title`, and reads back whether the queue took it:
/// the job is created, the document sent, the server's last error and the job's state read. A job that
/// the queue would hold rather than print (a paused queue, a job held or stopped) is cancelled, so that
/// a print that failed never comes out later on top of the one printed again.
queue_answer send_pdf(const QString& queue, const QString& title, const QByteArray& pdf);

} // namespace vx
