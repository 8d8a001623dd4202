/*
 * Takes the file digest and the signer's certificate names out of an Authenticode signature, which
 * is PKCS #7 signed data in DER. It only reads: no digest is recomputed and no signature is
 * checked here. A Reader steps through the elements of one level, and Inside opens an element's
 * contents as a new Reader, so ReadAuthenticode descends by nesting them. Elements point into the
 * caller's buffer, which must stay in place during the call; the results are copies.
 */
#include "builder/cli/cgpack/authenticode.h"

#include <stdio.h>
#include <string.h>

namespace cg {

namespace {

// DER tags used here.
const uint8_t kInteger = 0x02;
const uint8_t kOctetString = 0x04;
const uint8_t kObjectId = 0x06;
const uint8_t kSequence = 0x30;
const uint8_t kSet = 0x31;
const uint8_t kContext0 = 0xA0;
const uint8_t kContext1 = 0xA1;

// One element: its tag, its contents, and the whole element as encoded.
struct Element {
  uint8_t tag = 0;
  const uint8_t* value = nullptr;
  size_t length = 0;
  const uint8_t* start = nullptr;
  size_t size = 0;
};

// The bytes still to read at one level.
struct Reader {
  const uint8_t* at;
  size_t left;

  bool More() const { return left > 0; }

  // Reads the next element; false at the end or when it is not DER (a long
  // tag, an indefinite length, or contents that run past their parent).
  bool Next(Element* element) {
    // The smallest element is two bytes, a tag and a zero length. Low tag bits that are all set
    // announce a tag of several bytes.
    if (left < 2 || (at[0] & 0x1F) == 0x1F) return false;
    element->start = at;
    element->tag = at[0];
    size_t length = at[1];
    size_t head = 2;
    // With the high bit set, the low bits count the length bytes that follow: 82 01 00 means two
    // of them, a length of 256 and a head of 4 bytes.
    if (length & 0x80) {
      size_t bytes = length & 0x7F;
      // Four length bytes at most, so the shifts below fit even a 32-bit size_t.
      if (bytes == 0 || bytes > 4 || left < 2 + bytes) return false;
      length = 0;
      for (size_t i = 0; i < bytes; ++i) length = length << 8 | at[2 + i];
      head += bytes;
    }
    // The subtraction can't wrap, since left was found to cover the head. Adding head and length
    // instead could overflow where size_t has 32 bits.
    if (length > left - head) return false;
    element->value = at + head;
    element->length = length;
    element->size = head + length;
    // The position moves only on success, so a failed Next leaves the reader where it was.
    at += element->size;
    left -= element->size;
    return true;
  }

  // The next element, which must have this tag.
  bool Expect(uint8_t tag, Element* element) { return Next(element) && element->tag == tag; }
};

Reader Inside(const Element& element) { return Reader{element.value, element.length}; }

// Compares whole encodings, tag and length included. The same name written with another string
// type therefore counts as different.
bool SameBytes(const Element& a, const Element& b) {
  return a.size == b.size && memcmp(a.start, b.start, a.size) == 0;
}

bool OidIs(const Element& oid, const uint8_t* bytes, size_t size) {
  return oid.tag == kObjectId && oid.length == size && memcmp(oid.value, bytes, size) == 0;
}

// Each number is base 128, high bits first, and a set top bit means more bytes follow: 86 48 is 6
// * 128 + 72 = 840.
std::string DottedOid(const Element& oid) {
  std::string text;
  uint64_t value = 0;
  bool first = true;
  for (size_t i = 0; i < oid.length; ++i) {
    value = value << 7 | (oid.value[i] & 0x7F);
    if (oid.value[i] & 0x80) continue;
    if (first) {
      // The first number packs two parts as first * 40 + second. The first part is at most 2, and
      // under 0 and 1 the second stays below 40, so 42 is 1.2 and 85 is 2.5.
      uint64_t top = value < 80 ? value / 40 : 2;
      text = std::to_string(top) + "." + std::to_string(value - top * 40);
      first = false;
    } else {
      text += "." + std::to_string(value);
    }
    value = 0;
  }
  return text;
}

// 1.2.840.113549.1.7.2 signedData; 1.3.6.1.4.1.311.2.1.4 SPC_INDIRECT_DATA.
const uint8_t kSignedData[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x07, 0x02};
const uint8_t kIndirectData[] = {0x2B, 0x06, 0x01, 0x04, 0x01, 0x82, 0x37, 0x02, 0x01, 0x04};

// The bytes are the contents of the identifier without tag and length. Shorter ones are padded
// with zeros, so size must give the real count.
struct NamedOid {
  uint8_t bytes[9];
  size_t size;
  const char* name;
};

const NamedOid kDigests[] = {
    {{0x2B, 0x0E, 0x03, 0x02, 0x1A}, 5, "SHA1"},
    {{0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x01}, 9, "SHA256"},
    {{0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x02}, 9, "SHA384"},
    {{0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x03}, 9, "SHA512"},
    {{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x02, 0x05}, 8, "MD5"},
};

const NamedOid kAttributes[] = {
    {{0x55, 0x04, 0x03}, 3, "CN"},
    {{0x55, 0x04, 0x05}, 3, "serialNumber"},
    {{0x55, 0x04, 0x06}, 3, "C"},
    {{0x55, 0x04, 0x07}, 3, "L"},
    {{0x55, 0x04, 0x08}, 3, "ST"},
    {{0x55, 0x04, 0x09}, 3, "street"},
    {{0x55, 0x04, 0x0A}, 3, "O"},
    {{0x55, 0x04, 0x0B}, 3, "OU"},
    {{0x55, 0x04, 0x11}, 3, "postalCode"},
    {{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x09, 0x01}, 9, "emailAddress"},
};

// An identifier that is not in the table is shown in dotted form rather than refused.
std::string OidName(const Element& oid, const NamedOid* table, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (OidIs(oid, table[i].bytes, table[i].size)) return table[i].name;
  return DottedOid(oid);
}

void AppendEscaped(std::string* text, uint8_t byte) {
  char escaped[8];
  snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  *text += escaped;
}

// A code point as UTF-8; control characters (and what is no character)
// escaped, since the text goes to a terminal.
void AppendCodePoint(std::string* text, uint32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
    if (c < 0x100) {
      AppendEscaped(text, static_cast<uint8_t>(c));
    } else {
      char escaped[16];
      // Four digits are a minimum: a UniversalString can bring a value of eight, which takes 11
      // bytes with the terminator.
      snprintf(escaped, sizeof escaped, "\\u%04X", c);
      *text += escaped;
    }
  } else if (c < 0x80) {
    *text += static_cast<char>(c);
  } else if (c < 0x800) {
    *text += static_cast<char>(0xC0 | c >> 6);
    *text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *text += static_cast<char>(0xE0 | c >> 12);
    *text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *text += static_cast<char>(0xF0 | c >> 18);
    *text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    *text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// An attribute's value: the string types certificates use, decoded.
std::string StringValue(const Element& value) {
  std::string text;
  const uint8_t* p = value.value;
  size_t n = value.length;
  switch (value.tag) {
    case 0x1E:  // BMPString, UTF-16 big-endian
      // An odd byte at the end is dropped.
      for (size_t i = 0; i + 1 < n; i += 2) {
        uint32_t c = static_cast<uint32_t>(p[i]) << 8 | p[i + 1];
        // A surrogate pair becomes one code point: D83D DE00 gives 10000 + F400 + 200 = 1F600 in
        // hex. A half without its partner goes on as it is and comes out escaped.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < n) {
          uint32_t low = static_cast<uint32_t>(p[i + 2]) << 8 | p[i + 3];
          if (low >= 0xDC00 && low < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
          }
        }
        AppendCodePoint(&text, c);
      }
      return text;
    case 0x1C:  // UniversalString, UTF-32 big-endian
      for (size_t i = 0; i + 3 < n; i += 4)
        AppendCodePoint(&text, static_cast<uint32_t>(p[i]) << 24 |
                                   static_cast<uint32_t>(p[i + 1]) << 16 |
                                   static_cast<uint32_t>(p[i + 2]) << 8 | p[i + 3]);
      return text;
    case 0x0C:  // UTF8String; the others hold ASCII or Latin-1 bytes
    default:
      for (size_t i = 0; i < n;) {
        uint8_t c = p[i];
        size_t extra = c < 0x80             ? 0
                       : (c & 0xE0) == 0xC0 ? 1
                       : (c & 0xF0) == 0xE0 ? 2
                       : (c & 0xF8) == 0xF0 ? 3
                                            : 4;
        // Only a UTF8String may have sequences of several bytes, and they must end inside the
        // value. In the other types a byte from 0x80 up is escaped, so a Latin-1 E9 is shown as
        // \xE9.
        bool valid = value.tag == 0x0C && extra < 4 && i + extra < n;
        // The mask keeps the lead byte's payload: 1F, 0F or 07 for one, two or three further
        // bytes. E2 82 AC thus gives 2, then 82, then 20AC in hex.
        uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (size_t k = 1; valid && k <= extra; ++k) {
          valid = (p[i + k] & 0xC0) == 0x80;
          code = code << 6 | (p[i + k] & 0x3F);
        }
        if (extra == 0) {
          AppendCodePoint(&text, c);
          i += 1;
        } else if (valid) {
          AppendCodePoint(&text, code);
          i += extra + 1;
        } else {
          AppendEscaped(&text, c);
          // Only the bad lead byte is passed over, so decoding takes up again at the very next
          // byte.
          i += 1;
        }
      }
      return text;
  }
}

// A distinguished name as "/CN=.../O=...", in the order it is encoded.
bool FormatName(const Element& name, std::string* text) {
  // Text is appended to what the string already holds, and a failure part way leaves the parts
  // read so far.
  Reader sets = Inside(name);
  Element set;
  while (sets.More()) {
    if (!sets.Expect(kSet, &set)) return false;
    Reader pairs = Inside(set);
    Element pair;
    // One set may hold several pairs; each gets its own "/".
    while (pairs.More()) {
      if (!pairs.Expect(kSequence, &pair)) return false;
      Reader parts = Inside(pair);
      Element type, value;
      if (!parts.Expect(kObjectId, &type) || !parts.Next(&value)) return false;
      *text += "/" + OidName(type, kAttributes, sizeof kAttributes / sizeof kAttributes[0]) + "=" +
               StringValue(value);
    }
  }
  return true;
}

bool Fail(std::string* reason, const char* why) {
  *reason = why;
  return false;
}

}  // namespace

// Fields are consumed in their encoded order, so the steps can't be swapped. The digest is stored
// before the signer is looked up, so a false return can leave info partly filled. The names are
// appended, so info should come in with both empty.
bool ReadAuthenticode(const uint8_t* data, size_t size, AuthenticodeInfo* info,
                      std::string* reason) {
  Reader top{data, size};
  Element contentInfo, type, wrapper, signedData;
  if (!top.Expect(kSequence, &contentInfo)) return Fail(reason, "no PKCS #7 structure");
  Reader content = Inside(contentInfo);
  if (!content.Expect(kObjectId, &type) || !OidIs(type, kSignedData, sizeof kSignedData))
    return Fail(reason, "not PKCS #7 signed data");
  // The context tag is only a wrapper; the signed data is the sequence inside it.
  if (!content.Expect(kContext0, &wrapper) || !Inside(wrapper).Expect(kSequence, &signedData))
    return Fail(reason, "the signed data cannot be read");

  Reader fields = Inside(signedData);
  Element version, algorithms, inner;
  // The version and the algorithm set are read only to get past them.
  if (!fields.Expect(kInteger, &version) || !fields.Expect(kSet, &algorithms) ||
      !fields.Expect(kSequence, &inner))
    return Fail(reason, "the signed data cannot be read");

  // The signed content: SpcIndirectDataContent, whose DigestInfo is the
  // file's digest.
  Reader innerFields = Inside(inner);
  Element innerType, innerWrapper, indirect, spcData, digestInfo, algorithm, algorithmId, digest;
  if (!innerFields.Expect(kObjectId, &innerType) ||
      !OidIs(innerType, kIndirectData, sizeof kIndirectData))
    return Fail(reason, "the signed content is no Authenticode digest");
  if (!innerFields.Expect(kContext0, &innerWrapper) ||
      !Inside(innerWrapper).Expect(kSequence, &indirect))
    return Fail(reason, "the Authenticode digest cannot be read");
  Reader indirectFields = Inside(indirect);
  // The first sequence is stepped over; the digest is in the second.
  if (!indirectFields.Expect(kSequence, &spcData) || !indirectFields.Expect(kSequence, &digestInfo))
    return Fail(reason, "the Authenticode digest cannot be read");
  Reader digestFields = Inside(digestInfo);
  if (!digestFields.Expect(kSequence, &algorithm) ||
      !Inside(algorithm).Expect(kObjectId, &algorithmId) ||
      !digestFields.Expect(kOctetString, &digest))
    return Fail(reason, "the Authenticode digest cannot be read");
  info->digestName = OidName(algorithmId, kDigests, sizeof kDigests / sizeof kDigests[0]);
  info->digest.assign(digest.value, digest.value + digest.length);

  // Certificates, then (after any revocation lists) the signer infos.
  Element element, certificates, signerInfos;
  bool haveCertificates = false, haveSigners = false;
  // What remains is told apart by tag, since the certificates and revocation lists are optional.
  while (fields.More()) {
    // Next rather than Expect, because Expect uses up the element even when its tag is wrong.
    if (!fields.Next(&element)) return Fail(reason, "the signed data cannot be read");
    if (element.tag == kContext0) {
      certificates = element;
      haveCertificates = true;
    } else if (element.tag == kSet) {
      signerInfos = element;
      haveSigners = true;
    } else if (element.tag != kContext1) {
      return Fail(reason, "the signed data cannot be read");
    }
  }
  Element signer, signerVersion, issuerAndSerial, issuer, serial;
  // Only the first signer is read.
  if (!haveSigners || !Inside(signerInfos).Expect(kSequence, &signer))
    return Fail(reason, "the signature names no signer");
  Reader signerFields = Inside(signer);
  if (!signerFields.Expect(kInteger, &signerVersion) ||
      !signerFields.Expect(kSequence, &issuerAndSerial))
    return Fail(reason, "the signer cannot be read");
  Reader idFields = Inside(issuerAndSerial);
  if (!idFields.Expect(kSequence, &issuer) || !idFields.Expect(kInteger, &serial))
    return Fail(reason, "the signer cannot be read");

  // The signer's certificate is the one with its issuer and serial number.
  Reader list = haveCertificates ? Inside(certificates) : Reader{nullptr, 0};
  Element certificate;
  while (list.More()) {
    // An unreadable element ends the search, as its length is needed to find the one after it. A
    // readable one of another kind is just skipped.
    if (!list.Next(&certificate)) break;
    if (certificate.tag != kSequence) continue;
    Element tbs, first, certSerial, signature, certIssuer, validity, subject;
    if (!Inside(certificate).Expect(kSequence, &tbs)) continue;
    Reader tbsFields = Inside(tbs);
    if (!tbsFields.Next(&first)) continue;
    certSerial = first;
    // The version is optional and comes first when present. Without it, the first element is
    // already the serial number.
    if (first.tag == kContext0 && !tbsFields.Next(&certSerial)) continue;
    // The signature algorithm and the validity are read only to reach the issuer and the subject
    // behind them.
    if (certSerial.tag != kInteger || !tbsFields.Expect(kSequence, &signature) ||
        !tbsFields.Expect(kSequence, &certIssuer) || !tbsFields.Expect(kSequence, &validity) ||
        !tbsFields.Expect(kSequence, &subject))
      continue;
    // Both must match, since a serial number is unique only within its issuer.
    if (!SameBytes(certSerial, serial) || !SameBytes(certIssuer, issuer)) continue;
    if (!FormatName(subject, &info->subject) || !FormatName(certIssuer, &info->issuer))
      return Fail(reason, "the signer's certificate names cannot be read");
    return true;
  }
  // A signature without any certificates ends here too, its list being empty.
  return Fail(reason, "the signer's certificate is not in the signature");
}

}  // namespace cg
