#pragma once

class AdObj;

// A new object of the same kind holding every stored field of pObj (its drawing caches are
// built afresh). Null for no object or an unknown kind.
AdObj *CloneObject(const AdObj *pObj);

// Each kind's own part of a clone, for the kinds table: a new object of from's kind (which
// the caller vouches for) holding from's own fields.
AdObj *CloneAdSense(const AdObj &from);
AdObj *ClonePicture(const AdObj &from);
AdObj *CloneText(const AdObj &from);
AdObj *CloneLine(const AdObj &from);
AdObj *CloneShadow(const AdObj &from);
AdObj *CloneFrame(const AdObj &from);
