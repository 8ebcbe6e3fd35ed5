/*
 * Builds the registry of windows by passing one Registry through the register function of each
 * group of screens, module by module, and returns it filled. It holds no state of its own.
 */
#include "app/application/all_screens.h"

#include "admin/screens/screens.h"
#include "lots_labels/screens/screens.h"
#include "masters/screens/screens.h"
#include "output/adjust/adjustment_window.h"
#include "outsourcing/screens/screens.h"
#include "payables/screens/screens.h"
#include "production/screens/screens.h"
#include "products/screens/screens.h"
#include "shell/home/menu_form.h"
#include "shell/home/picture_panel.h"
#include "shell/screens/screens.h"
#include "shell/shortcut_menus.h"

namespace pdvex {

// main() calls this while it constructs the Application, after the QApplication exists but before
// start() has opened a session. The register functions therefore run without a Session, and
// whatever needs the databases has to wait until a window is really used.
Registry allScreens() {
    // The one object that all the calls below add to; each call must receive this same registry,
    // or its windows would be absent from the result.
    Registry registry;
    // Stands ahead of the groups because it comes from the output module, not from one of the
    // modules listed below.
    registerAdjustmentWindows(registry);

    // Shell
    registerBulletins(registry);
    registerLogin(registry);
    registerMenuForm(registry);
    registerPicturePanel(registry);
    registerShortcutMenus(registry);
    registerUsers(registry);

    // Masters
    registerAddressInput(registry);
    registerAddressTree(registry);
    registerCodeTables(registry);
    registerCustomers(registry);
    registerPartyPickers(registry);
    registerPartyPrints(registry);
    registerPartyQueries(registry);
    registerProjects(registry);
    registerSuppliers(registry);

    // Products
    registerBills(registry);
    registerBillPrint(registry);
    registerDepartments(registry);
    registerGoods(registry);
    registerGoodsLists(registry);
    registerGoodsPrint(registry);
    registerKinds(registry);
    registerProductionLines(registry);
    registerPhraseBook(registry);
    registerProcessSteps(registry);
    registerProductionLinePrint(registry);

    // In-plant production
    registerOrders(registry);
    registerPicking(registry);
    registerReceipts(registry);
    registerDocumentPrints(registry);
    registerInspectionReturns(registry);
    registerProgressPrints(registry);
    registerMaterialPrints(registry);
    registerResultPrints(registry);
    registerStockPrints(registry);

    // Lots and labels
    registerLotRecompute(registry);
    registerLotPrints(registry);
    registerLabelPrints(registry);
    registerBarcodePrint(registry);
    registerBarcodeSettings(registry);

    // Administration
    registerSystemParameters(registry);
    registerRebuildTool(registry);
    registerBackup(registry);
    registerLayoutReset(registry);
    registerLinkTool(registry);
    registerLotSwitch(registry);
    registerCompanyTitle(registry);
    registerAboutBox(registry);
    registerHelpTopics(registry);

    // Outsourced processing
    registerNotices(registry);
    registerProcessPrices(registry);
    registerIssues(registry);
    registerSupplierReceipts(registry);
    registerOlderReceipts(registry);
    registerDeductions(registry);

    // Payables and the outsourcing reports
    registerSettlements(registry);
    registerAccountPrints(registry);
    registerPeriodPrints(registry);
    registerProjectPrints(registry);

    // Handed over by value: Application moves it into a member, and openSession() passes that
    // member to each main window it creates. The console creates a new window for each command, so
    // the registry is filled once but may serve several windows in one run.
    return registry;
}

} // namespace pdvex
