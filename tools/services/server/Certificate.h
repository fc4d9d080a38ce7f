/// A self-signed certificate for the loopback address. Its key is new each time and never leaves the memory.
#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

namespace tools {

class Certificate {
public:
    static constexpr const char* ADDRESS = "127.0.0.1";

    Certificate();

    /// What a client needs in order to trust it.
    std::string ToPem() const;

    evp_pkey_st* Key() const { return m_key.get(); }
    x509_st* X509() const { return m_certificate.get(); }

private:
    std::shared_ptr<evp_pkey_st> m_key;
    std::shared_ptr<x509_st> m_certificate;
};

}  // namespace tools
