// The sections of the example program, one per area; main calls them in turn.
#pragma once

void PrintClippingSection();
void PrintFilterSection();
void PrintFramingSection();
void PrintAnnotationSection();
void PrintGridSection();
void PrintFilterLinkSection();
void PrintPartFilterableSection();
void PrintBackgroundSection();
void PrintObjectListSection();
void PrintSectionProfileSection();
void PrintFilterableStoreSection();
void PrintVolumeSection();
