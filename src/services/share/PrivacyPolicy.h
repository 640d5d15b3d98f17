#pragma once
// The privacy-policy button: the maker's policy page (the "policy_page" setting) in the browser.
#include "engine/core/Behaviour.h"

class PrivacyPolicy : public engine::Behaviour {
 public:
  // Opens the page; a setting that is not a web address opens nothing (and says so).
  void OnPrivacyPolicyClick();
};
