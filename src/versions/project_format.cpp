#include "versions/project_format.h"

namespace quorva {

const ProjectFormat kMakProject{
    .extension = ".MAK",
    .openFilter = "*.mak",
};

const ProjectFormat kVbpProject{
    .extension = ".vbp",
    .openFilter = "*.vbp",
};

}  // namespace quorva
