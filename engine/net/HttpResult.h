#pragma once
// What a web request answers: the body (and, for pictures, the decoded pixels), or a
// clear error value. Nothing here throws.

#include <cstddef>
#include <string>
#include <vector>

namespace wm {

enum class HttpError {
    None,
    BadAddress,     // not an http(s) address, or malformed
    CannotConnect,  // no such host, or nobody listening
    Timeout,        // no complete answer in the allowed time
    TooLarge,       // the answer is bigger than the size cap
    HttpStatus,     // the server answered 400 or more
    ClosedEarly,    // the connection ended in the middle of the answer
    Certificate,    // the HTTPS certificate could not be verified
    TooManyRedirects,
    NotAnImage,  // a picture request whose bytes do not decode
    Other,
};

const char* HttpErrorName(HttpError error);

// Decoded pixels, four bytes (RGBA) each, rows from the top.
struct HttpImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

struct HttpResult {
    HttpError error = HttpError::None;
    std::string message;  // empty on success
    long status = 0;      // the HTTP status; 0 when no answer arrived
    std::string body;     // the answer's bytes (a picture's encoded file too)
    HttpImage image;      // picture requests only
    bool ok() const { return error == HttpError::None; }
};

struct HttpOptions {
    double timeoutSeconds = 15;
    double connectTimeoutSeconds = 10;
    size_t maxBytes = 16u << 20;
    long maxRedirects = 5;
};

}  // namespace wm
