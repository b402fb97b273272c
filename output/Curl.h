#pragma once

#include <curl/curl.h>

#include <memory>

namespace kovrida {

// libcurl's handles, released when they go.
struct CurlDeleter {
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlDeleter>;

// A new transfer, libcurl made ready for the program first (once); null when memory ran out.
CurlHandle newCurlHandle();

} // namespace kovrida
