#pragma once
// Plays the program's sounds on a thread of their own, so that a sound goes on while the
// user-interface thread sleeps through a blink or a pause. A new sound cuts the one playing short,
// once what the server already holds of it (its 50 ms buffer at most) has played. The connection
// to the sound server opens as the object is made. Without a sound server nothing is heard and
// nothing is reported.

#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "wav_file.h"

namespace tambri {

// The sound in slices of about 20 ms, each a whole number of frames, as the server takes them.
std::vector<std::span<const qint16>> Tranches(const SonPcm& son);

class SortieSon {
 public:
  SortieSon();
  ~SortieSon();
  SortieSon(const SortieSon&) = delete;
  SortieSon& operator=(const SortieSon&) = delete;

  // Starts playing the WAV file and returns at once; a file that cannot be read plays nothing.
  void joue(const QString& chemin);

 private:
  void boucle();
  bool interrompu();

  std::mutex verrou_;
  std::condition_variable reveil_;
  std::optional<QString> demande_;  // the next file to play
  bool fin_ = false;
  std::thread fil_;
};

}  // namespace tambri
