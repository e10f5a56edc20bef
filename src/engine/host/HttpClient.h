#pragma once

#include <memory>
#include <string>

namespace vantrel {

/// One request on its way. Destroying it abandons the request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Does the work that needs no waiting, and tells whether the request has ended. Call it once a frame.
    virtual bool Poll() = 0;
    /// Once ended: what went wrong, a status of 400 and above included. Empty on success.
    virtual const std::string& error() const = 0;
    virtual const std::string& body() const = 0;
};

/// Web requests that never hold up a frame, and that always end.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Null when the request cannot be started.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

}  // namespace vantrel
