#pragma once

namespace pellumire {

/// What the app remembers for one run only.
struct Tracking {
    // True while the scene is built.
    bool bookAcreated = false;
    bool bookEcreated = false;
    bool bookIcreated = false;
    bool bookOcreated = false;
    bool bookUcreated = false;
    bool bookalphabetcreated = false;
    bool lettermatchcreated = false;
    bool lettermatchhardcreated = false;
    bool bookalphabetlevel4 = false;
    bool alphabetsongasian = false;
    bool alphabetsongbeatbox = false;
    bool alphabetsongpiano = false;
    bool alphabetsongworld = false;
    bool trophymenu = false;
    bool balloonpopmenucreated = false;
    bool bookmenucreated = false;
    bool charmenucreated = false;

    // True once the spoken instruction has played.
    bool concinstlevel1 = false;
    bool concinstlevel4 = false;
    bool concinstlevel7 = false;
    bool bookalphabetinst = false;
    bool allbookslefttorightinst = false;
    bool instructiongreenred = false;
    bool instpopwinners = false;

    /// Set by the hidden test menu: the games show shortcuts to their reward scenes.
    bool wemblepushed = false;

    void forgetInstructions() {
        concinstlevel1 = concinstlevel4 = concinstlevel7 = false;
        bookalphabetinst = allbookslefttorightinst = instructiongreenred = instpopwinners = false;
    }
};

} // namespace pellumire
