// A short notice in the window title ("saved TINT12-0001.png"), shown for two seconds after the
// title the host shows otherwise. Times are seconds on any steady clock the host keeps.
#pragma once

#include <string>

namespace tw {

inline constexpr double kNoticeSeconds = 2.0;

struct TitleNotice {
  std::string text;
  double until = 0.0;  // the notice shows while the clock is below this
};

void PostNotice(TitleNotice& notice, std::string text, double now);
bool NoticeShowing(const TitleNotice& notice, double now);
// The title with the notice after it while it shows: "Tintwell 12 - saved TINT12-0001.png";
// the title alone otherwise.
std::string TitleWithNotice(const std::string& title, const TitleNotice& notice, double now);

}  // namespace tw
