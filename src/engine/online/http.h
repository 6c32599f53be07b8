#pragma once

#include <chrono>
#include <string>

namespace holeshot {

struct HttpRequest {
    std::string method;
    std::string url;
    /// Sent as a bearer token, unless it is empty.
    std::string token;
    /// JSON.
    std::string body;
    std::chrono::milliseconds timeout{5000};
};

struct HttpAnswer {
    /// 0 when no whole answer came; the body then says why.
    int status = 0;
    std::string body;
};

/// Blocks, so it belongs on a worker. Each thread keeps its connection open for the next request.
HttpAnswer SendHttp(const HttpRequest& request);

}  // namespace holeshot
