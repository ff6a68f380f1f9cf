/*
 * Creates the tutorial component, gives it its sentences and panel, and subscribes it to the
 * events of the taxi work and the crash detection. Control then runs from a zone or crash event to
 * the matching tutorial method, which works with the panel fields set here. The economy and crash
 * builders must have run before, because their results are what it listens to.
 */
#include "scenes/OpenWorldSceneDialogs.h"

#include "openworld/OpenWorldCrashDetection.h"
#include "openworld/OpenWorldDropOff.h"
#include "openworld/OpenWorldPassenger.h"
#include "openworld/OpenWorldTutorial.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "scenes/GameSceneUi.h"
#include "scenes/ListenWhileAlive.h"
#include "scenes/OpenWorldSceneCrash.h"
#include "scenes/OpenWorldSceneEconomy.h"
#include "scenes/SceneLocales.h"
#include "scenes/SharedServices.h"

OpenWorldSceneDialogs buildOpenWorldSceneDialogs(Engine& engine, const SharedServices& shared,
                                                 const OpenWorldSceneEconomy& economy,
                                                 const OpenWorldSceneCrash& crash) {
    OpenWorldSceneDialogs out;
    engine.building([&] {
        auto& tutorial = engine.createObject("OpenWorldTutorial").addComponent<OpenWorldTutorial>();
        out.tutorial = &tutorial;
        // By language index ("LocaleKey"), in the order of kSceneLocales.
        tutorial.OWFirstOpen =
            perLocale({"Welcome to the city!", "Welkom in die stad!", "Siyakwamukela edolobheni!"});
        tutorial.OWFirstPickup = perLocale({"Stop in the zone to pick up.", "Stop in die sone om op te laai.",
                                            "Yima endaweni ukuze uthathe."});
        tutorial.OWFirstDropOff =
            perLocale({"Stop in the zone to drop off.", "Stop in die sone om af te laai.",
                       "Yima endaweni ukuze wehlise."});
        tutorial.OWFirstCrash =
            perLocale({"Careful! You crashed.", "Versigtig! Jy het gebots.", "Qaphela! Ushayisile."});

        // The helper takes the tutorial as an argument, so the component has to exist before its
        // panel; the parts come back together and are then stored in the tutorial.
        const gameSceneUi::DialogPanel panel = gameSceneUi::dialogPanel(engine, shared.mainCanvas, tutorial);
        out.panel = panel.panel;
        tutorial.NarritiveInterface = panel.panel;
        tutorial.DialougeText = panel.sentence;
        tutorial.PromptImage = panel.portrait;

        const Handle<OpenWorldTutorial> h(tutorial);
        // Listens to the pick-ups present in the list now; one added after this call would open no
        // dialog. The entries are used unchecked, so the list must hold no null.
        for (OpenWorldPassenger* p : economy.pickUps)
            listenWhileAlive(p->OWEnterPassengerEvent, h, &OpenWorldTutorial::OWFirstPickUpEvent);
        for (OpenWorldDropOff* d : economy.dropOffs)
            listenWhileAlive(d->OWEnterDropOffEvent, h, &OpenWorldTutorial::OWFirstDropOffEvent);
        // A missing detection costs just the crash dialog; the pick-up and drop-off dialogs are
        // already connected.
        if (require(engine, crash.detection, "buildOpenWorldSceneDialogs: the crash detection"))
            listenWhileAlive(crash.detection->OWCrashEvent, h, &OpenWorldTutorial::OWFirstCrashEvent);
    });
    return out;
}
