#pragma once

// Gives the cloud list the view switches of the view controllers (CloudListUi).
void installCloudListUi();
