/*
 * Fills MessageFin, the table of end-of-game remarks reached through init.h, with 48 fixed strings
 * in a single assignment, replacing whatever it held before. Main in start_up.cpp calls it once,
 * after the readme has been read and before the game window is shown, so the table is full before
 * any game can end. Each string's place in the list is its index, and the strings are kept exactly
 * as written, spelling, case and accents included.
 */
#include "init.h"

namespace tambri::INIT {

// The remarks of the end of a game: 0 to 26 for a player who won, 27 to 47 for one who did not.
void RemplitMessages() {
  // The two groups hold 27 and 21 remarks, 48 in all. Because positions are indices, adding or
  // removing a remark in the first group moves the first losing remark away from 27 and shifts
  // both ranges. Adding one at the end makes index 48 a losing remark that the 27-to-47 range does
  // not reach.
  MessageFin = {
      QStringLiteral("BRAVO, VOUS FAITES DES PROGRES !"),
      QStringLiteral("NE ROUGISSEZ PAS, VOUS ETES FORMIDABLE !"),
      QStringLiteral("VOUS ETES TRES FORT, JE DIRAIS MEME : TRES TRES FORT !"),
      QStringLiteral("EXCELLENTE PARTIE, ON NE POUVAIT PAS MIEUX !"),
      QStringLiteral("BRAVO MAITRE, VOUS M'IMPRESSIONNEZ !"),
      QStringLiteral("CES APPLAUDISSEMENTS SONT GRANDEMENT MERITES !"),
      QStringLiteral("COMPLIMENTS POUR CE TALENT !"),
      QStringLiteral("VOS COUPS SONT AUDACIEUX !"),
      QStringLiteral("VOUS POUVEZ TENTER LE CHAMPIONNAT DU MONDE !"),
      QStringLiteral("VOUS ETES UN ADVERSAIRE DANGEUREUX !"),
      QStringLiteral("JE SENS QUE JE VAIS DEVOIR ME BATTRE A FOND !"),
      QStringLiteral("SENSATIONNEL, JE N'Y CROYAIS PAS !"),
      QStringLiteral("FELICITATIONS, VOUS ETES EXTRAORDINAIRE !"),
      QStringLiteral("VOTRE TALENT ME DEPASSE !"),
      QStringLiteral("VOTRE SCIENCE N'A PAS DE LIMITE !"),
      QStringLiteral("VOUS POUVEZ COMMENCER UNE CARRIERE DE PROFESSIONNEL !"),
      QStringLiteral("VOUS ETES UN EXPERT EN LA MATIERE !"),
      QStringLiteral("JE SUIS EMU DEVANT TANT DE FINESSES ET DE QUALITES !"),
      QStringLiteral("EXTRAORDINAIRE, IL FALLAIT LE FAIRE !"),
      QStringLiteral("MAIS COMMENT FAITES-VOUS POUR ATTEINDRE CE RESULTAT ???"),
      QStringLiteral("C'EST TOUT SIMPLEMENT DU GENIE !"),
      QStringLiteral("BON SANG! MAIS COMMENT FAITES-VOUS !"),
      QStringLiteral("CELA DEVIENT VEXANT POUR VOTRE ADVERSAIRE !"),
      QStringLiteral("JE SUIS SUBJUGUE DEVANT TANT DE PERSPICACITE !"),
      QStringLiteral("SIMPLE MAIS TELLEMENT EFFICACE, C'EST çA LE GENIE !"),
      QStringLiteral("DE MIEUX EN MIEUX ..."),
      QStringLiteral("CHACUN DE VOS PARTIE EST UN PROGRES POUR L'HUMANITE!"),
      QStringLiteral("DESOLE, mais j'ai facilement gagné !"),
      QStringLiteral("DESOLE, il faudra faire des efforts !"),
      QStringLiteral("NE PLEUREZ PAS, vous ferez mieux la prochaine fois !"),
      QStringLiteral("HO, j'ai eu beaucoup de chance ..."),
      QStringLiteral("Et encore, je ne me suis pas forcé !"),
      QStringLiteral("ET VOILA LE TRAVAIL ! c'est pas compliqué !"),
      QStringLiteral("CA VOUS ENERVE, HEIN ?"),
      QStringLiteral("BEN OUI, J'suis pas un manche !"),
      QStringLiteral("Je vous sens frusté! Me trompe-je ?"),
      QStringLiteral("Ne soyez pas vexé, je ne suis qu'un programme !"),
      QStringLiteral("Pas facile de ce mesurer avec un programme de Jorvan TRUMALDEC !"),
      QStringLiteral("Ho, vous avez eu une petite faiblesse !"),
      QStringLiteral("Cela ne vous ressemble pas de perdre !"),
      QStringLiteral("ENCORE DESOLE, mais je me sens trés en forme en ce moment !"),
      QStringLiteral("Je reconnais que j'ai dû me battre à fond !"),
      QStringLiteral("PAS MAL, j'ai bien cru que je n'y arriverais pas !"),
      QStringLiteral("J'ai l'impression que vous avez une migraine ! N'est-il point ?"),
      QStringLiteral("Un peu d'entrainement et vous ferez des progrès !"),
      QStringLiteral("ET OUI, vous avez joué contre un vrai champion !"),
      QStringLiteral("Mais si, mais si, ne vous pincez pas, c'est bien moi qui ait gagné !"),
      QStringLiteral("BEN VOYONS, ne vous insulter pas, vous n'étiez pas si mauvais !"),
  };
}

}  // namespace tambri::INIT
