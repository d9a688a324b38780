#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of this process grows past Bytes: a write beyond fails as on a full disk
/// (the kernel's file size limit, lowered for the test alone, so it needs no special file system and
/// no privileges). The signal such a write raises is ignored meanwhile, so the write just fails.
class FileSizeLimit
{
public:
  explicit FileSizeLimit(rlim_t bytes)
  {
    Previous = std::signal(SIGXFSZ, SIG_IGN);
    Active = ::getrlimit(RLIMIT_FSIZE, &Saved) == 0;
    rlimit lowered = Saved;
    lowered.rlim_cur = bytes;
    Active = Active && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit()
  {
    if (Active)
      ::setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, Previous);
  }

  bool IsActive() const { return Active; }

private:
  rlimit Saved = {};
  bool Active = false;
  void (*Previous)(int) = nullptr;
};
