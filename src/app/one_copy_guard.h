// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy of the program at a time for each title and user. The first copy
// holds a lock file and listens on a local socket beside it, both in the
// user's private runtime directory; a later copy of the same title finds the
// lock held, asks the running copy through the socket to come to the front,
// waits until it has, and stands down. A copy killed without cleaning up
// leaves a lock whose owner is gone, which the next start takes over.
//
// A lock file that cannot be read (left empty or garbled) or that names a
// live process holding no lock on it is taken over; a named pipe or a
// directory at the names is moved aside. The running copy keeps only a few
// connections open at once and closes those that stay silent.
//
// Whatever goes wrong, the game starts: a copy that cannot listen gives the
// name up, and a later start that gets no answer from the running copy (it
// is frozen, or stuck before its window) runs beside it. Each such case is
// told in one line on the error output.
#pragma once

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace zimbral {

class OneCopyGuard : public QObject {
  Q_OBJECT

 public:
  // A guard for the copies titled `title` whose names live in `directory`
  // (empty when the user has no private directory: then every copy runs).
  OneCopyGuard(const QString& title, const QString& directory, QObject* parent = nullptr);
  // Closes the connections of later starts still open and gives the name
  // up.
  ~OneCopyGuard() override;
  OneCopyGuard(const OneCopyGuard&) = delete;
  OneCopyGuard& operator=(const OneCopyGuard&) = delete;

  // True when this copy is to run, holding the name until the guard is
  // destroyed if it can. False only when a running copy holds the name and
  // has come to the front; `activation_token`, the launcher's leave to bring
  // a window forward, is passed on to it.
  bool TakeFirstPlace(const QString& activation_token = {});

 signals:
  // A later start asked this copy to come to the front, with the token its
  // launcher gave it (or an empty one); that start waits until the connected
  // slots have run.
  void FrontRequested(const QString& activation_token);

 private:
  // True when no live copy held the lock file, though it could not be read
  // or named a live process of the game's name (whose number came again
  // after a restart), and this copy holds it now.
  bool TookOverUnheldLock();
  // True when the copy listens for later starts.
  bool Listen();
  void ReadRequest();
  void AnswerRequests(QLocalSocket& socket);
  void Close(QLocalSocket* socket);
  // True once the running copy has answered that it is in front.
  bool AskRunningCopyToFront(const QByteArray& request) const;

  const bool has_directory_;
  const QString server_path_;
  QLockFile lock_;
  QLocalServer server_;
  // The open connections of later starts, oldest first.
  QList<QLocalSocket*> connections_;
};

}  // namespace zimbral
