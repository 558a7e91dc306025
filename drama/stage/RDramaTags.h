// Facings and poses of the story stage's figures. A pose's value is also its frame number in the
// figure's picture set (frames 2 and 3 are the walk, so there is no pose 3). Both hold any number a
// script or save gives them: an odd one is shown as best it can, never undefined.
#pragma once

enum RDramaObjectDirectionTag : int {
  RDramaObjectDirectionTagEast = 0,
  RDramaObjectDirectionTagWest = 1,
  RDramaObjectDirectionTagSouth = 2,
  RDramaObjectDirectionTagNorth = 3,
};

enum RDramaActionTag : int {
  RDramaActionTagNone = 0,  // no pose: the figure just stands
  RDramaActionTagNormal = 1,
  RDramaActionTagMove = 2,
  RDramaActionTagSeatdown = 4,
  RDramaActionTagFaceRed = 5,
  RDramaActionTagHandsUp = 6,
  RDramaActionTagCry = 7,
  RDramaActionTagStretch = 8,
  RDramaActionTagCourtesy = 9,
  RDramaActionTagSeatDownFaceRed = 10,
  RDramaActionTagSeatDownHandsUp = 11,
  RDramaActionTagSeatDownCry = 12,
  RDramaActionTagCollapse = 13,
  RDramaActionTagDownOneKnee = 14,
  RDramaActionTagBound = 15,
  RDramaActionTagSwordUp = 16,
  RDramaActionTagSwordCut = 17,
  RDramaActionTagCover = 18,
  RDramaActionTagRise = 19,
  RDramaActionTagOneHandUp = 20,
};
