#pragma once
#include <windows.h>

#include <string>
#include <vector>

class AdObj;
class AdSenseTemplate;

// The "Current Object:" drop-down list: one item per object in list order, named after it,
// its item data the object. It follows the template item by item, so an undo that brought
// back one object, or a dialog that renamed one, changes one item and not a thousand.
class ObjectListView {
public:
    void Attach(HWND hList) { m_hList = hList; }

    // Makes the items match the template and selects its current object (the last selected
    // one, as the file may mark several).
    void Follow(AdSenseTemplate *pTemplate);
    // Selects pObj's item; nothing when it has none.
    void Select(const AdObj *pObj);
    // The object of the selected item, or null.
    AdObj *GetSelected() const;
    // The list is being changed by the program: its selection changes are not the user's.
    bool IsChanging() const { return m_bChanging; }

private:
    struct Item {
        AdObj *pObj;
        std::string name;
        bool operator==(const Item &o) const { return pObj == o.pObj && name == o.name; }
    };
    void SetItem(int nIndex, const Item &item, bool bInsert);
    void SelectIndex(int nIndex);

    HWND m_hList = nullptr;
    std::vector<Item> m_items;  // what the list shows
    bool m_bChanging = false;
};
