/*
 * Holds the fixed texts of the five catalogue titles and builds them on first use. Titre converts
 * the UTF-8 literals of one title to QStrings and derives its two resource paths from the title
 * number. Catalogue keeps the five results in a function-local static, so every caller shares one
 * array.
 */
#include "catalogue_content.h"

namespace tambri {

namespace {

// k must be the title's number: it picks the icon and screenshot resources. The nine fiche texts
// are copied in the given order, so the ninth is the title's full name.
TitreCatalogue Titre(int k, const char* nomCourt, std::array<const char*, 9> fiche, const char* description) {
  TitreCatalogue titre;
  titre.nomCourt = QString::fromUtf8(nomCourt);
  // For k = 3 this gives ":/catalogue/icone3.png"; the screenshot below follows the same pattern
  // with "ecran".
  titre.icone = QStringLiteral(":/catalogue/icone%1.png").arg(k);
  // fiche and titre.fiche both hold nine entries, so every index is filled and none is skipped.
  for (size_t i = 0; i < fiche.size(); ++i) titre.fiche[i] = QString::fromUtf8(fiche[i]);
  titre.description = QString::fromUtf8(description);
  titre.ecran = QStringLiteral(":/catalogue/ecran%1.png").arg(k);
  return titre;
}

}  // namespace

// The static array is built only on the first call, and the language makes that construction
// thread-safe. Each entry's number, its position and its button must agree: element k - 1 is title
// k.
const std::array<TitreCatalogue, 5>& Catalogue() {
  // Fields: version, type, licence, languages, mode, multimedia, size, Windows versions, name.
  static const std::array<TitreCatalogue, 5> titres{
      Titre(1, "Mots Volants",
            {" version: 1.4", " Jeu de lettres", " Freeware", " langue: Français", " mode: 32 bits",
             " multimedia: oui", " taille: 1,8 Mo", " Windows 95, 98, NT", "LES MOTS VOLANTS"},
            "Les lettres s'envolent et c'est à vous de les rattraper ! Dans une grille de sept cases "
            "sur sept, retrouvez les mots cachés à l'horizontale, à la verticale et en diagonale avant "
            "que le vent ne les emporte. Trois niveaux de difficulté, un dictionnaire de vingt mille "
            "mots, un mode deux joueurs et un tableau des meilleurs scores pour toute la famille."),
      Titre(2, "Caisse Famille",
            {" version: 3.0", " Gestion familiale", " 95 F", " langue: Français", " mode: 32 bits",
             " multimedia: non", " taille: 2,4 Mo", " Windows 95, 98, NT", "CAISSE DE FAMILLE"},
            "Tenez les comptes de la maison sans effort. Caisse de Famille range vos recettes et vos "
            "dépenses par poste, calcule votre solde au jour le jour et dessine des graphiques clairs "
            "pour voir où part votre argent. Les opérations qui reviennent chaque mois sont saisies "
            "une seule fois et vos relevés s'impriment en un clic. Idéal pour préparer le budget."),
      Titre(3, "Corsaire",
            {" version: 2.1", " Jeu de cartes", " Freeware", " langue: Français", " mode: 16 bits",
             " multimedia: oui", " taille: 0,9 Mo", " Windows 3.1, 95, 98", "LA REUSSITE DU CORSAIRE"},
            "Hissez les voiles avec cette réussite inspirée des jeux de cartes des marins d'autrefois. "
            "Rangez les cartes par couleur de l'as au roi, libérez les colonnes cachées et gagnez les "
            "pièces d'or du capitaine. Quatre variantes, l'annulation des coups sans limite, une aide "
            "qui montre le prochain coup possible et des parties que l'on reprend plus tard."),
      Titre(4, "Atelier Junior",
            {" version: 1.2", " Dessin pour enfants", " 60 F", " langue: Français", " mode: 32 bits",
             " multimedia: oui", " taille: 3,5 Mo", " Windows 95, 98", "ATELIER DE PEINTURE JUNIOR"},
            "Un atelier de dessin pensé pour les enfants dès quatre ans. De gros outils faciles à "
            "reconnaître, un pot de peinture qui remplit les formes, des tampons d'animaux et des "
            "coloriages à imprimer : tout est prévu pour créer sans savoir lire. Chaque outil fait son "
            "petit bruit et les dessins se rangent dans un album que l'on feuillette comme un livre."),
      Titre(5, "Ricochets",
            {" version: 2.5", " Jeu d'adresse", " Freeware", " langue: Français", " mode: 32 bits",
             " multimedia: oui", " taille: 1,1 Mo", " Windows 95, 98, NT", "BILLES ET RICOCHETS"},
            "Faites rebondir votre bille sur la raquette et visez juste pour faire tomber les rangées "
            "de billes colorées. Chaque ricochet bien placé rapporte des points en plus, et certaines "
            "billes libèrent des bonus surprenants. Cinquante niveaux de plus en plus rapides, un "
            "éditeur pour créer les vôtres et une musique entraînante font de ce jeu un vrai défi."),
  };
  // The reference stays valid until the program ends, because the array is static.
  return titres;
}

}  // namespace tambri
