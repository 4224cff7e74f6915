// A short notice in the window title ("saved TINT12-0001.png"), shown for two seconds after the
// title the host shows otherwise (SessionTitle in host_session.h puts it there). Times are seconds
// on any steady clock the host keeps.
#pragma once

#include <string>
#include <string_view>

namespace tw {

inline constexpr double kNoticeSeconds = 2.0;

struct TitleNotice {
  std::string text;
  double until = 0.0;  // the notice shows while the clock is below this
};

void PostNotice(TitleNotice& notice, std::string text, double now);
bool NoticeShowing(const TitleNotice& notice, double now);
// The notice's text while it shows; empty otherwise.
std::string_view NoticeText(const TitleNotice& notice, double now);

}  // namespace tw
