#pragma once

#include <chrono>

#include "engine/host/HttpClient.h"

namespace vantrel {

/// HTTP and HTTPS through libcurl. A request that outlasts the time-out or outgrows the size limit ends with an error.
class CurlHttpClient : public HttpClient {
public:
    std::chrono::milliseconds timeOut = std::chrono::seconds(10);
    /// Bytes of body.
    std::size_t sizeLimit = std::size_t{64} * 1024;

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;
};

}  // namespace vantrel
