// Reposition code for labels bound to data controls.
#pragma once

#include <string>

#include "conversion/application.h"

namespace quorva {

struct DataBinding {
  std::string dataSource;       // without double quotes, trimmed
  std::string dataField;        // without double quotes, trimmed
  bool dataBound = false;       // both were set when the DataSource line was read
  std::string captionFunction;  // the label's caption function, as written
};

// Appends the label's Reposition block to repositionCode; for a data-bound label also records
// its data control in dataControlList and its call in repositionCalls. Nothing happens unless
// both the data source and the field are set.
void GenerateRepositionCode(Application& app, const DataBinding& binding);

}  // namespace quorva
