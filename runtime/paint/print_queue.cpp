#include "runtime/paint/print_queue.h"

#include <cups/cups.h>

#include <cerrno>
#include <memory>

namespace vx {

namespace {

// A server that does not take the connection, or does not answer a request on it, within this long
// counts as unreachable: the cashier waits on it. A working server answers in a few milliseconds.
constexpr int connect_ms = 1000;
constexpr double answer_seconds = 2.0;

struct http_closer {
    void operator()(http_t* http) const { httpClose(http); }
};
using connection = std::unique_ptr<http_t, http_closer>;

struct dest_freer {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using destination = std::unique_ptr<cups_dest_t, dest_freer>;

struct ipp_freer {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using ipp_message = std::unique_ptr<ipp_t, ipp_freer>;

/// A server that wants a password gets none: the library would otherwise ask for one on the console,
/// where nobody at the desk sees it, and wait.
const char* no_password(const char* /*prompt*/, http_t* /*http*/, const char* /*method*/,
                        const char* /*resource*/, void* /*data*/)
{
    return nullptr;
}

connection connect_to_server()
{
    cupsSetPasswordCB2(no_password, nullptr);
    connection http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connect_ms, nullptr));
    // Without a bound of its own the library waits half a minute for each answer, and asks again.
    if (http)
        httpSetTimeout(http.get(), answer_seconds, nullptr, nullptr);
    return http;
}

/// Whether the last request on `http` failed because the server let the answer's time pass.
bool silent(http_t* http)
{
    return httpError(http) == ETIMEDOUT;
}

/// What a queue that the server says is `accepting` jobs or not, in its printer `state`, keeps from
/// printing: a queue that refuses jobs refuses them whether or not it is paused as well.
queue_trouble trouble_of(bool accepting, int state)
{
    if (!accepting) {
        return queue_trouble::rejecting;
    }
    return state == IPP_PSTATE_STOPPED ? queue_trouble::paused : queue_trouble::none;
}

/// What the server's answer for a queue `found` says keeps it from printing; what it does not say does
/// not keep it.
queue_trouble trouble_of(const cups_dest_t& found)
{
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", found.num_options, found.options);
    const char* state = cupsGetOption("printer-state", found.num_options, found.options);
    return trouble_of(!accepting || QByteArray(accepting) == "true", state ? QByteArray(state).toInt() : 0);
}

/// What keeps `queue` from printing, asked of the server on `http` alone: the library's lookup by name
/// goes on, where the server has no answer, to search the network on connections of its own, each
/// waiting half a minute.
queue_trouble trouble_of(http_t* http, const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const ipp_message response(cupsDoRequest(http, request, "/"));
    if (silent(http)) {
        return queue_trouble::unreachable;
    }
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? queue_trouble::gone : queue_trouble::failed;
    }
    ipp_attribute_t* accepting =
        ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    return trouble_of(!accepting || ippGetBoolean(accepting, 0) != 0, state ? ippGetInteger(state, 0) : 0);
}

/// The job's state as the server has it now; 0 where it cannot say.
int job_state(http_t* http, int job)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QByteArrayLiteral("ipp://localhost/jobs/") + QByteArray::number(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    const ipp_message response(cupsDoRequest(http, request, "/jobs/"));
    ipp_attribute_t* state = response ? ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM) : nullptr;
    return state ? ippGetInteger(state, 0) : 0;
}

queue_answer failure(queue_trouble trouble)
{
    return {.trouble = trouble, .detail = QString::fromUtf8(cupsLastErrorString())};
}

} // namespace

QString print_server()
{
    return QString::fromUtf8(cupsServer());
}

default_queue_answer default_queue()
{
    const connection http = connect_to_server();
    if (!http) {
        return {.trouble = queue_trouble::unreachable};
    }
    // The server's answer for the default queue carries its state too.
    const destination found(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!found) {
        return {.trouble = silent(http.get()) ? queue_trouble::unreachable : queue_trouble::none};
    }
    return {.name = QString::fromUtf8(found->name), .trouble = trouble_of(*found)};
}

queue_trouble trouble_of(const QString& queue)
{
    const connection http = connect_to_server();
    return http ? trouble_of(http.get(), queue.toUtf8()) : queue_trouble::unreachable;
}

queue_answer send_pdf(const QString& queue, const QString& title, const QByteArray& pdf)
{
    const connection http = connect_to_server();
    if (!http) {
        return {.trouble = queue_trouble::unreachable};
    }
    const QByteArray name = queue.toUtf8();
    // Asked first, as the server's answer to a job for a queue that is gone says only that it failed.
    if (const queue_trouble before = trouble_of(http.get(), name); before != queue_trouble::none) {
        return failure(before);
    }
    const QByteArray job_title = title.toUtf8();
    const int job = cupsCreateJob(http.get(), name.constData(), job_title.constData(), 0, nullptr);
    if (job == 0) {
        return failure(cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? queue_trouble::rejecting
                                                                              : queue_trouble::failed);
    }
    const auto cancelled = [&](queue_trouble trouble) {
        queue_answer answer =
            trouble == queue_trouble::failed ? failure(trouble) : queue_answer{.trouble = trouble};
        static_cast<void>(cupsCancelJob2(http.get(), name.constData(), job, 0));
        return answer;
    };
    if (cupsStartDocument(http.get(), name.constData(), job, job_title.constData(), CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(http.get(), pdf.constData(), static_cast<size_t>(pdf.size())) !=
            HTTP_STATUS_CONTINUE ||
        cupsFinishDocument(http.get(), name.constData()) > IPP_STATUS_OK_CONFLICTING) {
        return cancelled(queue_trouble::failed);
    }
    // The server took the document; a job it holds, stopped or ended without printing is no print.
    // A server that does not say counts as having taken it.
    switch (job_state(http.get(), job)) {
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return cancelled(queue_trouble::not_printed);
    default:
        break;
    }
    // A queue paused meanwhile would hold the job until someone resumes it.
    if (const queue_trouble after = trouble_of(http.get(), name); after == queue_trouble::paused) {
        return cancelled(after);
    }
    return {};
}

} // namespace vx
