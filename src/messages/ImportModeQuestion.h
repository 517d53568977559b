#pragma once

// The question before every import: how the imported events meet the stored ones.

// First the explanation of the three modes, shown while CfgVars::doShowFirstImportModeDlgPage is
// on, which its check box switches off; then the choice of the mode: 6 Add, 7 Sync, 1336
// Overwrite. 2 when either box is left without a choice: nothing is imported. i_fromCloudList: the
// file comes from the cloud catalogue, whose events call for other advice.
int askImportMode(bool i_fromCloudList);
