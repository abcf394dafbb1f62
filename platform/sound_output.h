#pragma once
// Plays the program's sounds on a thread of their own, so that a sound goes on while the
// user-interface thread sleeps through a blink or a pause. A new sound cuts the one playing short,
// once what the server already holds of it (its 50 ms buffer at most) has played. Every sound
// asked for starts, even when the next one comes before the thread has got to it, as the
// computer's reply follows the player's move within milliseconds: it plays its first slice before
// the next cuts it short. The connection to the sound server opens as the object is made. Without
// a sound server nothing is heard and nothing is reported.

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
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
  // Files asked for and not started yet, oldest first. A server that stops taking sound holds the
  // thread; the queue then keeps only the latest few.
  std::deque<QString> attente_;
  bool fin_ = false;
  std::thread fil_;
};

}  // namespace tambri
