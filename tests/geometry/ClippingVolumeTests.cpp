// Clipping volumes keep their own arrays; the volumes filter holds a reference on each volume.
#include <gtest/gtest.h>

#include "VORVisClippingVolumesFilter.h"

namespace {

// Builds a volume from heap arrays and deletes them before reading it back, so the values can come
// only from the volume's own copy. Bad indexes and a null triangle array must then give no volume.
// Last, the volume goes into a filter and the test drops its own reference, which leaves the
// filter's references to keep it alive while it is read.
TEST(ClippingVolume, CopiesItsArraysAndRefusesIndexesOutsideThePoints) {
  VORMathPoint* points = new VORMathPoint[4]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  auto* triangles = new VORVisClippingVolume::TriangleIndices[2]{{0, 1, 2}, {0, 2, 3}};
  VORVisClippingVolume* volume = VORVisClippingVolume::Create(points, 4, triangles, 2);
  delete[] points;
  delete[] triangles;
  ASSERT_NE(nullptr, volume);
  EXPECT_EQ(1.0, volume->GetPoints()[3].z);
  EXPECT_EQ(3, volume->GetTriangles()[1].vertex[2]);
  const VORMathPoint few[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Indexes count from 0, so three points allow 0 to 2.
  const VORVisClippingVolume::TriangleIndices outside[] = {{0, 1, 3}};
  EXPECT_EQ(nullptr, VORVisClippingVolume::Create(few, 3, outside, 1));
  EXPECT_EQ(nullptr, VORVisClippingVolume::Create(few, 3, nullptr, 1));

  VORVisClippingVolumesFilter* filter = VORVisClippingVolumesFilter::Create(3, 15);
  EXPECT_EQ(S_OK, filter->AddVolume(volume));
  // Duplicates are kept: the same volume added twice counts as 2.
  EXPECT_EQ(S_OK, filter->AddVolume(volume));
  EXPECT_EQ(S_FALSE, filter->AddVolume(nullptr));
  volume->Release();
  EXPECT_EQ(2, filter->GetVolumeCount());
  EXPECT_EQ(4, filter->GetVolume(0)->GetPointCount());
  filter->RemoveAllVolumes();
  EXPECT_EQ(0, filter->GetVolumeCount());
  EXPECT_EQ(3, filter->GetMethod());
  filter->Release();
}

}  // namespace
