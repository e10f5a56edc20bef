/*
 * Runs each HTTP request on a libcurl multi handle of its own, driven by its owner's calls to
 * `Poll`. `Get` sets up the transfer, `Poll` moves it on and `Receive` collects the body
 * meanwhile. The owner polls until the result is true, and then looks at `error` before using
 * `body`.
 */
#include "desktop/CurlHttpClient.h"

#include <curl/curl.h>

namespace vantrel {
namespace {

class CurlRequest final : public HttpRequest {
public:
    explicit CurlRequest(std::size_t sizeLimit) : _sizeLimit(sizeLimit) {}
    // The transfer must leave the multi handle before either is cleaned up; the members are
    // destroyed only after this body.
    ~CurlRequest() override { curl_multi_remove_handle(_driver.get(), _transfer.get()); }

    bool Start(const std::string& url, std::chrono::milliseconds timeOut) {
        if (!_transfer || !_driver) return false;
        CURL* transfer = _transfer.get();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        // Any other scheme, such as file, ends in an error.
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
        // Turns an HTTP status of 400 or more into an error, so that an error page does not pass
        // for a result.
        curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals, which do not suit a process with several threads.
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Without this, a request that ends during a slow name look-up waits for the look-up.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
        // libcurl keeps this pointer, so the request must stay at one address while the transfer
        // lives.
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
        return curl_multi_add_handle(_driver.get(), transfer) == CURLM_OK;
    }

    bool Poll() override {
        if (_ended) return true;
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_driver.get(), &count); code != CURLM_OK) {
            _error = curl_multi_strerror(code);
            _ended = true;
        } else if (const CURLMsg* message = curl_multi_info_read(_driver.get(), &count)) {
            // The handle carries a single transfer, so its first message means that the request is
            // over.
            if (message->data.result != CURLE_OK) _error = curl_easy_strerror(message->data.result);
            _ended = true;
        }
        return _ended;
    }

    const std::string& error() const override { return _error; }
    const std::string& body() const override { return _body; }

private:
    static std::size_t Receive(char* bytes, std::size_t /*byteSize*/, std::size_t count, void* context) {
        auto& request = *static_cast<CurlRequest*>(context);
        // Refuses the whole chunk, which ends the transfer. With a limit of 65536 and 65000 bytes
        // held, 1000 more are turned down and `body` keeps the 65000.
        if (request._body.size() + count > request._sizeLimit) return CURL_WRITEFUNC_ERROR;
        request._body.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _transfer{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _driver{curl_multi_init(), curl_multi_cleanup};
    std::size_t _sizeLimit;
    std::string _body;
    std::string _error;
    bool _ended = false;
};

}  // namespace

std::unique_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
    auto request = std::make_unique<CurlRequest>(sizeLimit);
    // Null means that the request could not start; later failures are told by `error`.
    if (!request->Start(url, timeOut)) return nullptr;
    return request;
}

}  // namespace vantrel
