// The enumerations of the view box: view types, sides of a view, axis modes and dimensions.
#pragma once

// The six orthographic views pair up on the box axes as {1, 6}, {2, 3} and {4, 5}; 8 is an isometric view.
enum NuvViewType : int {
  NuvViewType1 = 1,
  NuvViewType2 = 2,
  NuvViewType3 = 3,
  NuvViewType4 = 4,
  NuvViewType5 = 5,
  NuvViewType6 = 6,
  NuvViewTypeIsometric = 8
};

struct VORNuvViewEnum {
  // The orthographic neighbours of a view (0 to 3) and the four isometric sides (4 to 7).
  enum NuvViewSide : int {
    NuvViewSideTop = 0,
    NuvViewSideBottom = 1,
    NuvViewSideLeft = 2,
    NuvViewSideRight = 3,
    NuvViewSideIsometric1 = 4,
    NuvViewSideIsometric2 = 5,
    NuvViewSideIsometric3 = 6,
    NuvViewSideIsometric4 = 7
  };
};

struct VORMelViewBoxDefs {
  enum NuvViewBoxAxisMode : int {
    NuvViewBoxAxisCenter = 0,  // the box origin is the box centre
    NuvViewBoxAxisCorner = 1   // the box origin is the origin of the primary view's plane, a corner of the box
  };
  enum NuvViewBoxDim : int {
    NuvViewBoxDimFrontRear = 0,  // along the axis of views 1 and 6
    NuvViewBoxDimRightLeft = 1,  // along the axis of views 2 and 3
    NuvViewBoxDimTopBottom = 2   // along the axis of views 4 and 5
  };
};
