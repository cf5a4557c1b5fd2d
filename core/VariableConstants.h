/*
 * Keeps the game's shared state in one static record and lets the rest of the program reach it by
 * name. The mutable values live in BlackboardValues; the class holds one instance, v_, and exposes
 * its members as references or small functions, so a write through either reaches the record.
 * Reset replaces the record's contents in place, which keeps those references good. The coin
 * record and the sound setting start with placeholder values and need their functions for the
 * first read from the preferences. Constant keys and tables sit beside this state and are not
 * reset.
 */
#pragma once
// The game-wide blackboard: preference-key names, level ids, the story position,
// wallet totals, run-time flags, fixed tables, analytics names and the step text.
// Every member is static and public, as every subsystem reads and writes it directly.

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The blackboard's mutable members, in one record so that a test can put them all back at once.
struct BlackboardValues {
    // Each initialiser in this record is also the value Reset returns to, so a new member needs a
    // usable start value here.
    int CURRENT_CHAPTER = 0, CHAPTER_COUNT = 5, CURRENT_STORY_LEVEL = 0, CURRENT_LEVEL_ID_OF_LP = 0;
    // Mini-game and bonus level count from 0; the analytics names add 1.
    int current_level_id = 0, CURRENT_SCENE_INDEX = -1, CURRENT_MINI_GAME = 0, CURRENT_BONUS_LEVEL = 0;
    int CURRENT_MINI_GAME_SECENE_INDEX = -1;
    std::string ADDRESSABLE_SCENE_NAME;
    int lightType = 0, DEVICE_RESULATION_ID = 0;
    bool Is_Lower_Device = false;
    int SELECTED_PERSON = 0, SELECTED_STORE_CAT = -1, SELECTED_STORE_SUB_CAT = -1;
    int BAR_SELECT = 0, SELECTED_IAP_POPUP = 0;
    wm::Ref<wm::Transform> CURRENT_DESTINATION;

    // Both start at 0, not at the saved totals. The balance must be in place before SaveLevelCoins
    // handles a replay, because that call writes it over the saved one.
    int total_user_coins = 0, TOTAL_KEYS = 0;
    float FIXED_COINS = 40, TIMER_BONUS = 60, REMAINING_TIME = 0;
    // all_levels_count has to cover the highest id given to SaveLevelCoins. With a record of 66
    // entries, ids 0 to 65 are kept and 66 is ignored.
    int coinsMultiplyer = 1, rewardCoinsMultiplyer = 15, all_levels_count = 66;
    // Zeros stand in until level_coins_counts() loads the saved record. The length repeats the
    // start value of all_levels_count, so the two change together.
    std::vector<int> level_coins_counts = std::vector<int>(66, 0);
    int CRIB_REWARD_ID = 29, CURRENT_KEY_COLLECT_TARGET = 0, IS_REWARDS_UNLOCKED = 0;
    bool is_rewarding_2x_coins = false, is_getting_keys = false, IS_SHOW_BONUS_REWARD = false;
    bool IS_SHOW_SKIP_LEVEL = false, IS_OPEN_BOX_IN_STORE = false, canPlaceCustomItem = false;
    bool STORE_TUTORIAL_PLAYING = false, IS_SCREEN_CAMERA_TO_SCREEN_SPACE = false;

    bool isRewardedLoading = false, isInterstitialLoading = false, isRewardedLoaded = false;
    bool isInterstitialLoaded = false, wasRewardedAd = false, hasRewarded = false;
    bool isGivingRewardfromInterstitialAd = false, Analytics_Ready = false;
    int FBLoadCounter = 0;

    bool IS_FIRST_LEVEL = false, is_unlocking_next_level = false, IS_LEVEL_FAILED = false;
    bool IS_MINIGAME_POPUP_CLOSE = false, IS_MINIGAME_OPEN_FROM_MAINMENUE = true, IS_PLAYING_MINIGAME = false;
    bool IS_MOTHER_WIN_IN_MINIGAME = false, isReturnFromMinigame = false, isHouseLoaded = false;
    bool isChatLevel = false, IS_KID_FOLLOWING = false, IS_CLEANING = false, Loop_Tutorail_Completed = false;
    int Ono_Time_loop_Tutorial_Progress_limit = 0;
    bool Ono_Time_loop_Tutorial = true, Is_Cleaning = false, IS_3RD_PERSON = false;

    int GUN_LAYER = 8, Default_LAYER = 0;
    float current_bg_sound_volume = 0.22f, Puppy_Steps_Counter = 0.6f, Time_To_Wait_For_Loop_Tutorial = 0.2f;
    int isSoundEnabled = 1;
    // True means that the sound preference has not been read yet; the first GetSoundValue clears
    // it.
    bool isFirstTimeCheck = true;

    // Holds names only; the payload is not stored with them.
    std::vector<std::string> pendingEvents;
    bool loaded = false;  // the coin record has been read from the preferences
};

class VariableConstants {
    // The storage behind the references below. It is declared before them because the initialiser
    // of a static member can only name members declared earlier. It must stay one object for the
    // whole run: moving the values elsewhere would leave the references pointing at the old place.
    static inline BlackboardValues v_;

public:
    // ---- preference keys ------------------------------------------------------------
    static constexpr const char* current_plan_key = "cpKey";
    // The key strings name values saved on players' devices. Changing one, even just its spelling,
    // makes the saved value unreachable, and the next read falls back to its default.
    static constexpr const char* current_plan_level_key = "cp_level_key";
    static constexpr const char* SCENE_NO = "Scene_no";
    // Holds the whole balance, written by UpdateCoins and by SaveLevelCoins on a replay.
    static constexpr const char* PLAYER_COINS = "player_coins";
    static constexpr const char* BONUS_KEYS_PREFS = "total_keys";
    // Holds the payouts of all levels as one array, so it is read and written through
    // IntArrayPrefs and not as a single integer.
    static constexpr const char* LEVELS_COINS = "levels_coins";
    // An integer; GetSoundValue takes 1 when nothing has been saved.
    static constexpr const char* Sounds = "sounds";
    static constexpr const char* AGE_CHECK_KEY = "agekey";
    static constexpr const char* DEVICE_ID_KEY = "device_id";
    static constexpr const char* COMPLETED_LEVEL = "completeLevel";
    static constexpr const char* COMPLETED_LEVEL_SHOPING = "complete_level_shoping";
    static constexpr const char* COMPLETED_LEVEL_HOSPITAL = "complete_level_hospital";
    static constexpr const char* COMPLETED_LEVEL_PUPPY = "complete_level_pupy";
    // Entry 2 is the same text as CHAPTER_HOSPITAL, so a change to one has to be made to the
    // other.
    static inline const std::vector<std::string> CHAPTERS = {"chapter",        "chapter_shoping", "chapter_hospital",
                                                             "chapter_puppy",  "chapter_night",   "chapter_cleaning"};
    static constexpr const char* CHAPTER_HOSPITAL = "chapter_hospital";
    static constexpr const char* RATE = "rateus";
    static constexpr const char* RATE_COUNT = "rate_count";
    static constexpr const char* CUTSCENE_WATCHED = "mcutscene";
    static constexpr const char* GAME_LOOP_COUNT = "GAMELOOP";
    static constexpr const char* SELECTED_PERSON_KEY = "slected_person";
    static constexpr const char* BONUS_LEVEL_KEY = "bonus_level_id";
    static constexpr const char* CLOTHES_ID = "clothesId";
    static constexpr const char* CONTROL_TUTORIAL = "control_t";
    static constexpr const char* TV_ID = "tv_id";
    static constexpr const char* KEY_MAIN_MENU_TUTORIAL = "mainmenutut";
    static constexpr const char* STORE_TUTORIAL_KEY = "storetutorial";
    static constexpr const char* MINIGAME_TUTORIAL_KEY = "minigametutorial";
    static constexpr const char* AllRewardsUnlocked = "allreward";
    static constexpr const char* TRAITS_DATA = "traits_data";
    static constexpr const char* STORE_LIST = "store_d";
    static constexpr const char* REWARD_STORE_LIST = "rstore_d";

    // ---- level ids --------------------------------------------------------------------
    static constexpr int LEVEL_CHOOSNI_SIMPLE = 0, LEVEL_DIAPER_CHANGE_SIMPLE = 1, LEVEL_FIND_TOY_SIMPLE = 2,
                         LEVEL_FEEDER_SIMPLE = 3, LEVEL_MAKE_BREAKFAST_FOR_KID = 4, LEVEL_GIVE_SCHOOL_BAG_TO_KID = 5,
                         LEVEL_FOOD_SIMPLE = 6, LEVEL_DIAPER_AND_POWDER = 7, LEVEL_PLAY_MUSIC_DEVICE = 8,
                         LEVEL_MOTHER_POOP_SIMPLE = 9, LEVEL_Watch_TV = 10, LEVEL_GET_SCHOOL_BAG_AND_CLOTHES = 11,
                         LEVEL_CHICKEN_OVEN = 12, LEVEL_DIAPER_AND_WASH_BABY = 13,
                         LEVEL_POWDER_AND_DIAPER_AND_CLOTHES = 14, LEVEL_PRAM_BABY = 15, LEVEL_MAKE_COFEE_SIMPLE = 16,
                         LEVEL_EXTINGUISH_FIRE = 17, LEVEL_MAKE_CERILAC_SIMPLE = 18, LEVEL_FEED_CERILAC = 19,
                         LEVEL_WASH_CLOTHES_SIMPLE = 20, LEVEL_WASH_BABY_AND_CLEAN_POOP = 21,
                         LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE = 22, LEVEL_WASH_PLATES = 23,
                         LEVEL_WASH_BABY_AND_CLEAN_PEE = 24, LEVEL_FEEDER_AND_BLANKET_TV = 25,
                         LEVEL_GIVE_TOYS_TO_BABY_CRAWLING = 26, LEVEL_CLEAN_HOME = 27, LEVEL_KID_HOME_WORK = 28,
                         LEVEL_BABY_VITAMIN_DROPS = 29, LEVEL_KID_TOOTH_BRUSH = 30, LEVEL_BABY_UNDER_TABLE = 31,
                         LEVEL_KID_GIVE_TOYS_TO_BABY = 32;
    // This series starts again at 0, so a number names a level only together with its series: 2 is
    // LEVEL_FIND_TOY_SIMPLE above, LEVEL_MARKET_MARKET_ITEMS here and LEVEL_HOSPITAL_BABY_WEIGHT
    // below.
    static constexpr int LEVEL_MARKET_BLANKET_PURSE_CARD = 0, LEVEL_MARKET_KEY_CAR_TO_MARKET = 1,
                         LEVEL_MARKET_MARKET_ITEMS = 2, LEVEL_MARKET_BAGS_CAR_HOME = 3,
                         LEVEL_MARKET_BAG_KITCHEN_BABY_TOY_KID_COLORS = 4, LEVEL_MARKET_BUY_ICE_CREAM = 5,
                         LEVEL_MARKET_BUY_BOOK = 6, LEVEL_MARKET_BUY_TV = 7, LEVEL_MARKET_CHECK_OUT = 8,
                         LEVEL_MARKET_TV_ON_WALL = 9;
    // The values can serve as case labels, but two series cannot share one switch, since their
    // numbers collide.
    static constexpr int LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL = 0, LEVEL_HOSPITAL_ENTER_TO_HOSPITAL = 1,
                         LEVEL_HOSPITAL_BABY_WEIGHT = 2, LEVEL_HOSPITAL_BABY_CHECKUP = 3,
                         LEVEL_HOSPITAL_BABY_INJECTION = 4, LEVEL_HOSPITAL_BABY_MEDICINE = 5,
                         LEVEL_HOSPITAL_KID_CHECKUP = 6, LEVEL_HOSPITAL_KID_DROPS = 7,
                         LEVEL_HOSPITAL_LEAVE_HOSPITAL = 8, LEVEL_HOSPITAL_DROPS_BABY = 9;

    // ---- story position and scenes ----------------------------------------------------
    static inline int& CURRENT_CHAPTER = v_.CURRENT_CHAPTER;
    // A reference into v_, not a copy, like the others of its kind here: assigning it changes the
    // record at once, and a Reset shows through it.
    static inline int& CHAPTER_COUNT = v_.CHAPTER_COUNT;
    // Also used as the chapter number in the mini-game and shop design events, where 0 becomes
    // "Chapter1".
    static inline int& CURRENT_STORY_LEVEL = v_.CURRENT_STORY_LEVEL;
    static inline int& CURRENT_LEVEL_ID_OF_LP = v_.CURRENT_LEVEL_ID_OF_LP;
    static inline int& current_level_id = v_.current_level_id;
    static inline int& CURRENT_SCENE_INDEX = v_.CURRENT_SCENE_INDEX;
    // Must hold the game being reported before a LogFBMiniGame call, because the event names are
    // built from it at that moment.
    static inline int& CURRENT_MINI_GAME = v_.CURRENT_MINI_GAME;
    static inline int& CURRENT_MINI_GAME_SECENE_INDEX = v_.CURRENT_MINI_GAME_SECENE_INDEX;
    // Read in the same way by the bonus-level events, where 2 is sent as 3.
    static inline int& CURRENT_BONUS_LEVEL = v_.CURRENT_BONUS_LEVEL;
    static inline std::string& ADDRESSABLE_SCENE_NAME = v_.ADDRESSABLE_SCENE_NAME;
    // lightType has no public reference, so reads and writes go through this pair; the setter
    // stores the value unchecked.
    static int LightType() { return v_.lightType; }
    static void SetLightType(int value) { v_.lightType = value; }
    static inline int& DEVICE_RESULATION_ID = v_.DEVICE_RESULATION_ID;
    static inline bool& Is_Lower_Device = v_.Is_Lower_Device;
    static inline int& SELECTED_PERSON = v_.SELECTED_PERSON;
    static inline int& SELECTED_STORE_CAT = v_.SELECTED_STORE_CAT;
    static inline int& SELECTED_STORE_SUB_CAT = v_.SELECTED_STORE_SUB_CAT;
    static inline int& BAR_SELECT = v_.BAR_SELECT;
    static inline int& SELECTED_IAP_POPUP = v_.SELECTED_IAP_POPUP;
    static inline wm::Ref<wm::Transform>& CURRENT_DESTINATION = v_.CURRENT_DESTINATION;

    // ---- wallets, rewards and timing --------------------------------------------------
    static inline int& total_user_coins = v_.total_user_coins;
    // Assigning this or total_user_coins directly neither saves nor notifies; UpdateKeys and
    // UpdateCoins do both.
    static inline int& TOTAL_KEYS = v_.TOTAL_KEYS;
    static inline float& FIXED_COINS = v_.FIXED_COINS;
    static inline float& TIMER_BONUS = v_.TIMER_BONUS;
    static inline float& REMAINING_TIME = v_.REMAINING_TIME;
    // SaveLevelCoins overwrites this with a tenth of the recorded payout when a replay does not
    // beat that record, and otherwise leaves it alone.
    static inline int& coinsMultiplyer = v_.coinsMultiplyer;
    static inline int& rewardCoinsMultiplyer = v_.rewardCoinsMultiplyer;
    static inline int& all_levels_count = v_.all_levels_count;
    // A function and not a reference like its neighbours, because the first call has to load the
    // record. The result can be written to, but a change reaches the preferences only when the
    // record is saved, as SaveLevelCoins does. After a Reset, a reference kept from earlier shows
    // zeros until this is called again.
    static std::vector<int>& level_coins_counts();
    static inline int& CRIB_REWARD_ID = v_.CRIB_REWARD_ID;
    static inline int& CURRENT_KEY_COLLECT_TARGET = v_.CURRENT_KEY_COLLECT_TARGET;
    static inline int& IS_REWARDS_UNLOCKED = v_.IS_REWARDS_UNLOCKED;
    static inline bool& is_rewarding_2x_coins = v_.is_rewarding_2x_coins;
    static inline bool& is_getting_keys = v_.is_getting_keys;
    static inline bool& IS_SHOW_BONUS_REWARD = v_.IS_SHOW_BONUS_REWARD;
    static inline bool& IS_SHOW_SKIP_LEVEL = v_.IS_SHOW_SKIP_LEVEL;
    static inline bool& IS_OPEN_BOX_IN_STORE = v_.IS_OPEN_BOX_IN_STORE;
    static inline bool& canPlaceCustomItem = v_.canPlaceCustomItem;
    static inline bool& STORE_TUTORIAL_PLAYING = v_.STORE_TUTORIAL_PLAYING;
    static inline bool& IS_SCREEN_CAMERA_TO_SCREEN_SPACE = v_.IS_SCREEN_CAMERA_TO_SCREEN_SPACE;

    // ---- ad layer and services flags --------------------------------------------------
    static inline bool& isRewardedLoading = v_.isRewardedLoading;
    static inline bool& isInterstitialLoading = v_.isInterstitialLoading;
    // Loading and loaded are independent flags; nothing in this class clears one when the other is
    // set.
    static inline bool& isRewardedLoaded = v_.isRewardedLoaded;
    static inline bool& isInterstitialLoaded = v_.isInterstitialLoaded;
    static inline bool& wasRewardedAd = v_.wasRewardedAd;
    static inline bool& hasRewarded = v_.hasRewarded;
    static inline bool& isGivingRewardfromInterstitialAd = v_.isGivingRewardfromInterstitialAd;
    // Decides what LogFBEvent does: true sends the event at once, false makes the one-argument
    // form queue the name. Design events are passed on whatever its value.
    static inline bool& Analytics_Ready = v_.Analytics_Ready;
    // Compared with exactly 1 when an event is queued; at other values, including the initial 0,
    // queuing does not call InitFB.
    static inline int& FBLoadCounter = v_.FBLoadCounter;

    // ---- game flow flags --------------------------------------------------------------
    static inline bool& IS_FIRST_LEVEL = v_.IS_FIRST_LEVEL;
    static inline bool& is_unlocking_next_level = v_.is_unlocking_next_level;
    static inline bool& IS_LEVEL_FAILED = v_.IS_LEVEL_FAILED;
    static inline bool& IS_MINIGAME_POPUP_CLOSE = v_.IS_MINIGAME_POPUP_CLOSE;
    static inline bool& IS_MINIGAME_OPEN_FROM_MAINMENUE = v_.IS_MINIGAME_OPEN_FROM_MAINMENUE;
    static inline bool& IS_PLAYING_MINIGAME = v_.IS_PLAYING_MINIGAME;
    static inline bool& IS_MOTHER_WIN_IN_MINIGAME = v_.IS_MOTHER_WIN_IN_MINIGAME;
    // This flag and the next two are offered as getter and setter pairs. The setters only store
    // the value, so nothing else reacts to a change.
    static bool IS_RETURN_FROM_MINIGAME() { return v_.isReturnFromMinigame; }
    static void SetIS_RETURN_FROM_MINIGAME(bool value) { v_.isReturnFromMinigame = value; }
    static bool IS_HOUSE_LOADED() { return v_.isHouseLoaded; }
    static void SetIS_HOUSE_LOADED(bool value) { v_.isHouseLoaded = value; }
    static bool ISCHAT_LEVEL() { return v_.isChatLevel; }
    static void SetISCHAT_LEVEL(bool value) { v_.isChatLevel = value; }
    static inline bool& IS_KID_FOLLOWING = v_.IS_KID_FOLLOWING;
    // A separate flag from Is_Cleaning below, although only letter case tells the names apart;
    // setting one leaves the other as it was.
    static inline bool& IS_CLEANING = v_.IS_CLEANING;
    static inline bool& Loop_Tutorail_Completed = v_.Loop_Tutorail_Completed;
    static inline int& Ono_Time_loop_Tutorial_Progress_limit = v_.Ono_Time_loop_Tutorial_Progress_limit;
    static inline bool& Ono_Time_loop_Tutorial = v_.Ono_Time_loop_Tutorial;  // the cleaning hint waits for a touch
    static inline bool& Is_Cleaning = v_.Is_Cleaning;  // the cleaning joystick has been touched
    static inline bool& IS_3RD_PERSON = v_.IS_3RD_PERSON;

    // ---- tuning constants ---------------------------------------------------------------
    static inline int& GUN_LAYER = v_.GUN_LAYER;
    static inline int& Default_LAYER = v_.Default_LAYER;
    static inline float& current_bg_sound_volume = v_.current_bg_sound_volume;
    static inline float& Puppy_Steps_Counter = v_.Puppy_Steps_Counter;
    static inline float& Time_To_Wait_For_Loop_Tutorial = v_.Time_To_Wait_For_Loop_Tutorial;
    // Read this through GetSoundValue and change it through SetSound. A direct read before the
    // first load gives 1 whatever was saved, and a direct write is not saved and is lost if the
    // first load is still to come.
    static inline int& isSoundEnabled = v_.isSoundEnabled;
    // Setting this back to true makes the next GetSoundValue read the preference again.
    static inline bool& isFirstTimeCheck = v_.isFirstTimeCheck;

    // ---- tables ---------------------------------------------------------------------------
    static inline const std::vector<std::string> bgs = {"iphoneloadingbg", "xMaxloadingbg", "ipadloadingbg"};
    static const std::vector<std::string> level_complete_msgs;
    // The story reminders' two texts, one row per story plan.
    static const std::vector<std::array<std::string, 2>> notification_msgs;

    // ---- analytics names --------------------------------------------------------------
    static constexpr const char* story_level = "sl_";
    // Stands between the two numbers of a level event, as in "sl_2_level_5", and brings its own
    // underscores.
    static constexpr const char* level = "_level_";
    // Indexed by FBLevelEventType, so the order has to follow that enum. The bound of 6 is written
    // out in LevelEventName, so a longer list needs a change there too.
    static inline const std::vector<std::string> level_status = {"_Start", "_Retry", "_Pass",
                                                                 "_Failed", "_2x", "_ExtraTime"};
    // The design-event counterpart of level_status, in the same order. START reads "_Started" and
    // PASS reads "_Completed"; the other four words are the same. LevelDesignEventName has its own
    // bound of 6.
    static inline const std::vector<std::string> Chapter_status = {"_Started", "_Retry", "_Completed",
                                                                   "_Failed", "_2x", "_ExtraTime"};
    // Ends in an underscore because the number follows directly; the design event spells out its
    // own "Challenge" without one.
    static constexpr const char* Challenge_ = "Challenge_";
    static constexpr const char* BonuLevel_ = "BonusLevel_";  // the game's own text
    // Indexed by the shop kind, 0 to 7. The closing underscore parts the kind from the id, as in
    // "Crib_2". Both shop name builders test against a written-out 8, so a new kind needs that
    // bound raised in each.
    static inline const std::vector<std::string> shopItemTypes = {"Feeder_",     "Pacifier_",  "Powder_",   "Crib_",
                                                                  "BabyDress_",  "BabyEyes_",  "BabySkin_", "BabyHair_"};
    // Entries are found by position, and the vector's index operator does no range check:
    // L1_ReachedCradle is entry 3 and the last one here.
    static inline const std::vector<std::string> level_1_events = {"L1_MovedNearSoother", "L1_PickedSoother",
                                                                   "L1_washedSoother", "L1_ReachedCradle"};
    static inline const std::vector<std::string> level_2_events = {"L2_RemovedDirtyDiaper", "L2_DiaperInDustBin",
                                                                   "L2_HandsWashed", "L2_DrawerOpened",
                                                                   "L2_PickedNewDiaper"};
    static inline const std::vector<std::string> level_4_events = {"L4_DirtyFeederPicked", "L4_MilkBottlePicked",
                                                                   "L4_FeederReady"};
    static inline const std::vector<std::string> level_9_events = {"L9_SpongePicked", "L9_DirtyPlatePicked",
                                                                   "L9_PlateCleaned", "L9_PlateInStand"};
    // Filled by the one-argument LogFBEvent while analytics is not ready. Names stay in call
    // order, and a name logged twice is held twice.
    static inline std::vector<std::string>& pendingEvents = v_.pendingEvents;

    // The explicit values double as indexes into level_status and Chapter_status. SendFBEvent
    // takes a plain int, so the enum does not stop a value outside 0 to 5, which is sent without a
    // status word.
    enum FBLevelEventType { START = 0, RETRY = 1, PASS = 2, FAILED = 3, COINS_2X = 4, EXTRA_TIME = 5 };

    // Funnel names; the values of the last two carry 15 and 16, as the game has always sent them.
    static constexpr const char* SF_0_MainMenuLoaded = "SF_0_MainMenuLoaded";
    // Analytics counts an event by its text, not by the constant's name, so editing the text
    // starts a new count and leaves the old one behind.
    static constexpr const char* SF_1_GameLevelsStarted = "SF_1_GameLevelsStarted";
    static constexpr const char* SF_2_CutSceneComplete = "SF_2_CutSceneComplete";
    static constexpr const char* SF_3_ChatCompleted = "SF_3_ChatCompleted";
    static constexpr const char* SF_4_Level_1_Started = "SF_4_Level_1_Started";
    static constexpr const char* SF_5_Level_1_Completed = "SF_5_Level_1_Completed";
    static constexpr const char* SF_6_Level_2_Started = "SF_6_Level_2_Started";
    static constexpr const char* SF_7_Level_2_Completed = "SF_7_Level_2_Completed";
    static constexpr const char* SF_8_Level_3_Started = "SF_8_Level_3_Started";
    static constexpr const char* SF_9_Level_3_Completed = "SF_9_Level_3_Completed";
    static constexpr const char* SF_10_CribPurchased = "SF_10_CribPurchased";
    static constexpr const char* SF_11_Level_4_Started = "SF_11_Level_4_Started";
    static constexpr const char* SF_12_Level_4_Completed = "SF_12_Level_4_Completed";
    static constexpr const char* SF_13_Level_5_Started = "SF_15_Level_5_Started";
    static constexpr const char* SF_14_Level_5_Completed = "SF_16_Level_5_Completed";
    static constexpr const char* Challenges_Opened = "Challenges_Opened";
    static constexpr const char* Challenges_Opened_InGame = "Challenges_Opened_InGame";
    static constexpr const char* Challenges_Opened_MainMenu = "Challenges_Opened_MainMenu";

    static constexpr const char* MM_NEWGAME_EVENT = "MM_NewGame";
    static constexpr const char* MM_CONTINUE_EVENT = "MM_Continue";
    static constexpr const char* MM_SHOP_EVENT = "MM_Shop";
    static constexpr const char* MM_COLLECTABLES_EVENT = "MM_Collectables";
    static constexpr const char* MM_VELMORAGAME_EVENT = "MM_VelmoraGame";
    static constexpr const char* MM_MINIGAME_EVENT = "MM_MiniGame";

    // ---- the currency event -----------------------------------------------------------
    using OnCurrencyStateUpdated = std::function<void(int)>;
    // Carries 0 after a coin update and 1 after a key update; the new total is not passed, so a
    // listener reads it from the blackboard. The event lies outside v_, so Reset does not replace
    // it.
    static inline wm::Event<int> onCurrencyChanged;

    // ---- operations ----------------------------------------------------------------------
    static int GetSoundValue();
    // Stores the integer as given, and GetSoundValue hands back the same number.
    static void SetSound(int sound);
    // Asks OnlineCheck on each call; no answer is kept here.
    static bool IsNetworkAvailable();
    // No limit is applied, so a negative total would be stored and announced like any other.
    static void UpdateCoins(int coins);
    static void UpdateKeys(int keys);
    // With payouts of 0 or more, the number stored for an id only rises. An id outside the record
    // has no effect at all.
    static void SaveLevelCoins(int id, int coins);
    static void EnableCollider(wm::GameObject* object, bool enabled);
    // The blend goes to the material's "_Blend" property unclamped and shows only with a shader
    // that reads it.
    static void SetMateraial(wm::GameObject* object, float blend);
    // Maps a colour channel from 0..255 to 0..1, so 51 gives 0.2. The input is not clamped: 510
    // gives 2.
    static float ColoNumberConversion(float value) { return value / 255.0f; }

    // Step text and analytics.
    static void SetMessage(int step);
    // The form to use for an event that may come before analytics is ready, since this is the one
    // that queues.
    static void LogFBEvent(const std::string& name);
    static void LogFBEvent(const std::string& name, const std::string& parameter);
    // The second argument selects the two-argument overload, with "value" as the key of the
    // payload.
    static void LogAnalyticsGameEvent(const std::string& name) { LogFBEvent(name, "value"); }
    static void LogAnalyticsSFEvent(const std::string& name) { LogAnalyticsGameEvent(name); }
    static void SendMainMenuEvent(const std::string& name) { LogFBEvent(name); }
    // Chapter and level count from 0 and status is an FBLevelEventType value. The event goes out
    // twice, under its level name and its design name.
    static void SendFBEvent(int chapter, int level, int status);
    static void LogFBMiniGameStartEvent() { MiniGameEvent("_Started"); }
    // A skipped game is reported with the word "_Left", so a search of the analytics data has to
    // use that word.
    static void LogFBMiniGameSkipEvent() { MiniGameEvent("_Left"); }
    static void LogFBMiniGameCompletedEvent() { MiniGameEvent("_Completed"); }
    static void LogFBBonusLevelStartEvent() { BonusLevelEvent("_Started"); }
    static void LogFBBonusLevelCompletedEvent() { BonusLevelEvent("_Completed"); }
    // The id is used as given, unlike the Challenge names, which add 1: 3 gives
    // "MiniGame_3_Start". No design event goes with it.
    static void SendMiniGameStartEvent(int id) { LogFBEvent("MiniGame_" + std::to_string(id) + "_Start"); }
    static void SendMiniGameCompleteEvent(int id) { LogFBEvent("MiniGame_" + std::to_string(id) + "_Complete"); }
    // The kind picks the word from shopItemTypes. The id appears in the logged name but not in the
    // design event.
    static void SendShopItemPurchasedEvent(int kind, int id) { ShopEvent(kind, id, "_Purchased"); }
    static void SendShopItemEquippedEvent(int kind, int id) { ShopEvent(kind, id, "_Equipped"); }
    static void LogAnalyticsAdEvent() { LogFBEvent("Ad_ShowPoint", "value"); }
    // 0 means an interstitial, and every other type counts as rewarded: 1 sends
    // "Ad_Closed_Event_Rewarded".
    static void LogAnalyticsAdClosedEvent(int type) {
        // The explicit std::string is needed because two plain character strings cannot be joined
        // with +.
        LogFBEvent(std::string("Ad_Closed_Event_") + (type != 0 ? "Rewarded" : "Interstitial"), "value");
    }
    static void LogAnalyticsAdRewardEvent() { LogFBEvent("Reward_Ad_ShowPoint", "value"); }
    static void LogAnalyticsCrossClickEvent() { LogFBEvent("Cross_Ad_Clicked", "value"); }
    static std::string GetCombinedString(const std::vector<std::string>& parts);

    // The names themselves, so that callers and tests can see what goes out.
    static std::string LevelEventName(int chapter, int level, int status);
    // The colon parts the chapter from the level, as in "Chapter1:Level_3_Completed".
    static std::string LevelDesignEventName(int chapter, int level, int status);
    // This and the design name below depend on the current position as well as on the suffix, so
    // the same call can give different text later.
    static std::string MiniGameEventName(const std::string& suffix);
    static std::string MiniGameDesignEventName(const std::string& suffix);
    static std::string ShopEventName(int kind, int id, const std::string& suffix);
    // Without the id, different items of one kind share a name within a chapter.
    static std::string ShopDesignEventName(int kind, const std::string& suffix);

    // Back to the start values, as at the first access in a new process.
    static void Reset();

private:
    // Sends the logged and the design name together; the public calls differ only in the suffix
    // they pass.
    static void MiniGameEvent(const std::string& suffix);
    static void BonusLevelEvent(const std::string& suffix);
    static void ShopEvent(int kind, int id, const std::string& suffix);
    // Hands the name straight to ServiceCalls, without the readiness test or the queue of
    // LogFBEvent.
    static void SendDesignEvent(const std::string& name);
};
