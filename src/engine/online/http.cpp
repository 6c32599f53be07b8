/*
 * Sends one HTTP request with libcurl and blocks until it has an answer. SendHttp sets options on
 * a handle that belongs to the calling thread, Collect gathers the body during the transfer, and
 * the handle is then reset for the next request. A failed transfer gives status 0 with the reason
 * as the body, while an HTTP error such as 404 comes back with its own status and body.
 */
#include "engine/online/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <memory>

namespace holeshot {
namespace {

/// More than a full lobby with every value at its limit.
constexpr size_t kMaxAnswerBytes = 512 * 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

size_t Collect(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl fail the transfer, so an answer over the
    // limit becomes status 0, not a shortened body.
    if (body.size() + count > kMaxAnswerBytes) return 0;
    body.append(bytes, count);
    return count;
}

bool IsLoopback(const std::string& url) {
    const Owned<CURLU> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = text;
    curl_free(text);
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1)
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

HttpAnswer SendHttp(const HttpRequest& request) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    thread_local const Owned<CURL> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (started != CURLE_OK || !curl) return {0, "the HTTP library did not start"};

    curl_slist* lines = curl_slist_append(nullptr, "Content-Type: application/json");
    if (!request.token.empty()) lines = curl_slist_append(lines, ("Authorization: Bearer " + request.token).c_str());
    const Owned<curl_slist> headers(lines, curl_slist_free_all);

    HttpAnswer answer;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // curl does not copy the body, so the request must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    // A proxy cannot reach this machine's loopback, and has no business seeing its tokens.
    if (IsLoopback(request.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Clears the options but keeps live connections. Otherwise a later GET on this thread would
    // inherit the posted body and perhaps the empty proxy.
    curl_easy_reset(curl);
    if (result != CURLE_OK) return {0, curl_easy_strerror(result)};
    answer.status = static_cast<int>(status);
    return answer;
}

}  // namespace holeshot
