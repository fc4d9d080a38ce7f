/*
 * Makes a P-256 key and a certificate signed with that same key, both in the constructor, and
 * writes the certificate alone as PEM. A failed check throws, so a finished object has both.
 * Copies share one key and one certificate, and the raw pointers handed out stay owned by the
 * object.
 */
#include "tools/services/server/Certificate.h"

#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace tools {

namespace {

constexpr long DAY = 24 * 60 * 60;
constexpr long LIFETIME = 365 * DAY;
constexpr unsigned char COMMON_NAME[] = "Boughstead local services";

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot make a certificate");
}

void AddExtension(X509* certificate, int id, const std::string& value) {
    // X509_add_ext stores a copy, so this one is freed here.
    const std::shared_ptr<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()),
                                                    X509_EXTENSION_free);
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

Certificate::Certificate() : m_key(EVP_EC_gen("P-256"), EVP_PKEY_free), m_certificate(X509_new(), X509_free) {
    Check(m_key && m_certificate);
    x509_st* certificate = m_certificate.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Offsets are in seconds from now. Beginning a day back allows for a clock that runs behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate), LIFETIME);

    X509_NAME* name = X509_get_subject_name(certificate);
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, COMMON_NAME, -1, -1, 0));
    Check(X509_set_issuer_name(certificate, name));
    // Clients match an IP address against this extension, not against the common name.
    AddExtension(certificate, NID_subject_alt_name, std::string("IP:") + ADDRESS);
    // Signing comes last because the signature covers every field set above.
    Check(X509_set_pubkey(certificate, Key()) && X509_sign(certificate, Key(), EVP_sha256()));
}

std::string Certificate::ToPem() const {
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    Check(memory && PEM_write_bio_X509(memory.get(), m_certificate.get()));
    char* text = nullptr;
    // The text lies inside the BIO and has no closing zero, so it is copied by its size before the
    // BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, std::size_t(size)};
}

}  // namespace tools
