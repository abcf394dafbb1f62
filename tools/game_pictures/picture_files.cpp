/*
 * Lists each picture file of the game window with its name, size, whether it keeps transparency,
 * and the function that draws it. The writer in main walks this list and saves the opaque ones as
 * RGB888. The list is built on the first call and the same vector is returned afterwards.
 */
#include "picture_files.h"

#include "background.h"
#include "small_pictures.h"

namespace tambri::images {

const std::vector<FichierImage>& FichiersImages() {
  static const std::vector<FichierImage> fichiers = [] {
    std::vector<FichierImage> f = {
        {QStringLiteral("fond.png"), {459, 502}, false, DessineFond},
        {QStringLiteral("icone.png"), {32, 32}, false, DessineIcone},
        {QStringLiteral("croix_rouge.png"), {32, 32}, true, [] { return DessineCroix(RougeCroix); }},
        {QStringLiteral("croix_bleue.png"), {32, 32}, true, [] { return DessineCroix(BleuCroix); }},
        {QStringLiteral("bouton_volupub.png"), {32, 32}, true, DessineBoutonVolupub},
        {QStringLiteral("bouton_aide.png"), {32, 32}, true, DessineBoutonAide},
        {QStringLiteral("bouton_identite.png"), {48, 48}, true, DessineBoutonIdentite},
        {QStringLiteral("bouton_web.png"), {32, 32}, true, DessineBoutonWeb},
        {QStringLiteral("bouton_fin.png"), {32, 32}, true, DessineBoutonFin},
    };
    // Six faces, moods 0 to 5, are named face0.png to face5.png; each lambda captures its own mood
    // by value.
    for (int humeur = 0; humeur <= 5; ++humeur)
      f.push_back({QStringLiteral("face%1.png").arg(humeur), {32, 32}, true, [humeur] { return DessineFace(humeur); }});
    return f;
  }();
  return fichiers;
}

}  // namespace tambri::images
