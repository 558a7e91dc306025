// The checks of the drama scripts (dramas/SDrama<n>.json and RDrama<n>.json) against the drama
// engine's format and instruction table: each fault names the file and the record path.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "tools/warbanner-data/ContentSet.h"

namespace datatool {

// What the scripts may name: the numbers of the tables and the art recipe's names. Empty music or
// background sets skip those checks (a content tree without an art recipe).
struct DramaCheckTables {
  std::set<int> heroes;
  std::set<int> weapons, armors, assists, sundries;
  std::set<std::string> music, backgrounds;
};

// Every script of the content set, story and battle alike.
std::vector<ContentFault> CheckDramaScripts(const ContentSet& content, const DramaCheckTables& tables);

}  // namespace datatool
