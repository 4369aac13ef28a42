// The main window's insert commands, read from its table of kinds: each menu item and button
// inserts an object of its own kind through that kind's dialog, and only the kinds the model
// places on insert have commands.
#include "MainWindowFixture.h"

#include "AdTemplate/AdKinds.h"
#include "dialog/DialogBase.h"
#include "dialog/ObjectDialog.h"
#include "main/InsertCommands.h"

namespace {

int s_nDialogKind = -1;

// Every dialog ends as a person pressing OK at once would end it; notes the kind it showed.
void ConfirmObjectDialog(DialogBase *pDialog)
{
    ++g_prompts.dialogsShown;
    auto *pObjectDialog = dynamic_cast<ObjectDialog *>(pDialog);
    s_nDialogKind =
        pObjectDialog && pObjectDialog->GetObject() ? pObjectDialog->GetObject()->GetType() : -1;
    pDialog->EndModal(IDOK);
}

struct ConfirmingDialogs {
    ConfirmingDialogs() : pfnOld(DialogBase::SetShownHook(ConfirmObjectDialog)) {}
    ~ConfirmingDialogs() { DialogBase::SetShownHook(pfnOld); }
    DialogBase::ShownHook pfnOld;
};

}  // namespace

TEST_F(MainWindowTest, EachInsertCommandInsertsItsOwnKindThroughItsDialog)
{
    ConfirmingDialogs confirming;
    for (int nType = 0; nType < OBJ_KIND_COUNT; ++nType) {
        SCOPED_TRACE(nType);
        const InsertCommand *pCommand = FindInsertCommand(nType);
        ASSERT_NE(nullptr, pCommand);
        const bool bInserted = FindKind(nType)->pfnPlaceOnInsert != nullptr;
        EXPECT_EQ(bInserted, pCommand->nMenuId != 0);
        EXPECT_EQ(bInserted, pCommand->nButtonId != 0);
        if (!bInserted)
            continue;
        EXPECT_EQ(nType, KindInsertedBy(pCommand->nMenuId));
        EXPECT_EQ(nType, KindInsertedBy(pCommand->nButtonId));
        // The menu shows an item exactly for the kinds whose button shows.
        ASSERT_NE(nullptr, Ctl(pCommand->nButtonId));
        const bool bShown = IsWindowVisible(Ctl(pCommand->nButtonId)) != FALSE;
        const UINT nMenuState = GetMenuState(GetMenu(Main()), pCommand->nMenuId, MF_BYCOMMAND);
        EXPECT_EQ(bShown, nMenuState != static_cast<UINT>(-1));

        const std::pair<int, int> commands[] = {{pCommand->nMenuId, 0},
                                                {pCommand->nButtonId, BN_CLICKED}};
        for (const auto &command : commands) {
            const unsigned nCount = Tpl()->GetCount();
            s_nDialogKind = -1;
            Command(command.first, command.second);
            EXPECT_EQ(nType, s_nDialogKind) << command.first;
            ASSERT_EQ(nCount + 1, Tpl()->GetCount()) << command.first;
            EXPECT_EQ(nType, Tpl()->GetCurrent()->GetType()) << command.first;
        }
    }
    EXPECT_EQ(-1, KindInsertedBy(0));
    EXPECT_EQ(-1, KindInsertedBy(IDC_BTNDEL));
}
