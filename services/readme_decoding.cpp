#include "readme_decoding.h"

namespace tambri {

namespace {

// Code points of bytes 0x80..0x9F in the Windows Western code page; the five bytes it leaves
// undefined map to the control character of the same number, as the system's own conversion does.
constexpr char32_t Zone80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AjouteUtf8(std::string& utf8, char32_t c) {
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | (c >> 6));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AjouteCaractere1252(std::string& utf8, unsigned char octet) {
  AjouteUtf8(utf8, octet >= 0x80 && octet <= 0x9F ? Zone80[octet - 0x80] : char32_t{octet});
}

}  // namespace

LisezmoiDecode DecodeLisezmoi(std::string_view octets) {
  LisezmoiDecode resultat;
  const std::string_view lisibles = octets.substr(0, TailleMaxDixLignes);
  std::size_t debut = 0;
  for (std::size_t n = 0; n < resultat.lignes.size(); ++n) {
    if (debut >= lisibles.size()) {
      // Nothing left for this line: a short file, unless the cap cut it off.
      resultat.etat = octets.size() > lisibles.size() ? EtatLisezmoi::TropLong : EtatLisezmoi::Court;
      return resultat;
    }
    std::size_t fin = lisibles.find('\n', debut);
    const bool sansFinDeLigne = fin == std::string_view::npos;
    if (sansFinDeLigne) {
      // The last line of the file may lack its line end; a line cut by the cap may not.
      if (octets.size() > lisibles.size()) {
        resultat.etat = EtatLisezmoi::TropLong;
        return resultat;
      }
      fin = lisibles.size();
    }
    std::size_t finTexte = fin;
    if (!sansFinDeLigne && finTexte > debut && lisibles[finTexte - 1] == '\r') --finTexte;
    std::string& ligne = resultat.lignes[n];
    ligne.reserve(finTexte - debut);
    for (std::size_t i = debut; i < finTexte; ++i) AjouteCaractere1252(ligne, static_cast<unsigned char>(lisibles[i]));
    debut = fin + 1;
  }
  resultat.etat = EtatLisezmoi::Lu;
  return resultat;
}

}  // namespace tambri
