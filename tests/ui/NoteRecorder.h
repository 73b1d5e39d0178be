// A test listener of the window system: a mediator that records the names it hears, registered with the
// game's facade for as long as the recorder lives.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "src/ui/Facade.h"
#include "src/ui/Mediator.h"
#include "src/ui/Notification.h"

class NoteRecorder {
 public:
  explicit NoteRecorder(std::vector<std::string> names, std::string mediatorName = "NoteRecorder")
      : mMediator(std::make_shared<Listener>(std::move(mediatorName), std::move(names))) {
    Facade::Instance().RegisterMediator(mMediator);
  }
  ~NoteRecorder() { Facade::Instance().RemoveMediator(mMediator->MediatorName()); }
  const std::vector<std::string>& notes() const { return mMediator->notes; }

 private:
  class Listener : public Mediator {
   public:
    Listener(std::string name, std::vector<std::string> interests) : Mediator(std::move(name)), mInterests(interests) {}
    std::vector<std::string> ListNotificationInterests() override { return mInterests; }
    void HandleNotification(const Notification& n) override { notes.push_back(n.Name); }
    std::vector<std::string> notes;

   private:
    std::vector<std::string> mInterests;
  };
  std::shared_ptr<Listener> mMediator;
};
