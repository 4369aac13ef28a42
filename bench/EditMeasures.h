#pragma once
#include "BenchResults.h"
#include "BenchSupport.h"

namespace bench {

class MainWindowSession;

// The edits of the template the session has open, each made through the messages a user
// causes and timed until every window has painted what it changed (medians):
//   redraw      the editing canvas told to forget what it kept and repainted whole, after a
//               paint that decoded the pictures
//   drag_move   one mouse move a pixel to the right within a drag of the first picture (the
//               press before the moves is not timed)
//   drag_move_400  the same at 400 %, a template pixel (four screen pixels) each
//   drag_whole  press, a move a pixel to the right and release on the first picture
//   nudge       the right arrow key on the canvas, the first picture current
//   undo        Edit > Undo of a nudge (the redo that follows is not timed)
//   dialog_ok   the picture's dialog: from pressing OK, its left moved a pixel, to the views
//               repainted
//   dialog_trip the same dialog from the Details button to the views repainted
// False, with a line on standard error, when an edit did not do what it is meant to.
bool MeasureEdits(MainWindowSession &session, const Effort &effort, Figures *pFigures);

}  // namespace bench
