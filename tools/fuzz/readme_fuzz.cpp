// Fuzz target for the readme decoding: any bytes must give either ten lines that match a plain
// re-reading of the file, or "short file"; never a crash.
#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "readme_decoding.h"

namespace {

// UTF-8 of every byte of the Windows Western code page, from the C library's own tables. The
// five bytes that code page leaves undefined stand for the control character of the same number.
std::array<std::string, 256> Reference;

std::string Utf8(unsigned code) {
  std::string s;
  if (code < 0x80) {
    s += static_cast<char>(code);
  } else {
    s += static_cast<char>(0xC0 | (code >> 6));
    s += static_cast<char>(0x80 | (code & 0x3F));
  }
  return s;
}

void RemplitReference() {
  iconv_t conv = iconv_open("UTF-8", "CP1252");
  if (conv == reinterpret_cast<iconv_t>(-1)) std::abort();
  for (unsigned octet = 0; octet < 256; ++octet) {
    char entree = static_cast<char>(octet);
    char sortie[8];
    char* pe = &entree;
    char* ps = sortie;
    size_t ne = 1;
    size_t ns = sizeof sortie;
    iconv(conv, nullptr, nullptr, nullptr, nullptr);
    if (iconv(conv, &pe, &ne, &ps, &ns) == static_cast<size_t>(-1))
      Reference[octet] = Utf8(octet);  // undefined in the code page
    else
      Reference[octet].assign(sortie, static_cast<size_t>(ps - sortie));
  }
  iconv_close(conv);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RemplitReference();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
  const tambri::LisezmoiDecode decode = tambri::DecodeLisezmoi(octets);

  // Plain re-reading: split on LF, drop a CR just before it, at most ten lines.
  std::vector<std::string> attendues;
  size_t debut = 0;
  while (attendues.size() < 10 && debut < taille) {
    size_t fin = octets.find('\n', debut);
    const bool derniere = fin == std::string_view::npos;
    if (derniere) fin = taille;
    size_t finTexte = fin;
    if (!derniere && finTexte > debut && octets[finTexte - 1] == '\r') --finTexte;
    std::string ligne;
    for (size_t i = debut; i < finTexte; ++i) ligne += Reference[static_cast<unsigned char>(octets[i])];
    attendues.push_back(ligne);
    debut = fin + 1;
  }

  if (taille > tambri::TailleMaxDixLignes) return 0;  // the cap has its own unit tests
  if (attendues.size() < 10) {
    if (decode.etat != tambri::EtatLisezmoi::Court) std::abort();
    return 0;
  }
  if (decode.etat != tambri::EtatLisezmoi::Lu) std::abort();
  for (size_t n = 0; n < 10; ++n)
    if (decode.lignes[n] != attendues[n]) std::abort();
  return 0;
}
