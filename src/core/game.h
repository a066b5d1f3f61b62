// The battle scene's one controller and its game record: the day and night state, the
// night's counters, the wall and the meat, the team, the weapons and the ad bookkeeping.
// The pinyin names (rou, baoji, chaping, ...) are explained in docs/glossary.md.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/ads/ad_services.h"
#include "host/audio/audio_source.h"
#include "host/component.h"
#include "host/input/joystick.h"
#include "host/math.h"
#include "host/component_ref.h"
#include "host/object_handle.h"
#include "host/ui/widgets.h"

class Game : public host::Component {
 public:
  // ---- Class-wide fields (live for the whole process) ----
  static Game* instance;

  // Day and night.
  static int in_clear_state;
  static float counter_clear;
  static int game_day_num;
  static int game_teach0, game_teach1;
  static int first_game;
  static int game_enemy_num;

  // Wall and meat.
  static int total_base_hp;
  static int total_base_max_hp;
  static int total_rou;

  // Combat levels and flags.
  static int level_baoji, level_wudi, level_second_kill, level_du, level_big_skill;
  static bool role_can_shoot;

  // Team and weapons.
  static std::vector<std::string> TEAM_NAME;
  static std::vector<int> game_team_num;
  static int game_weapon_level;
  static std::vector<int> game_weapon_open;
  static std::vector<int> game_skill_list;

  // Defeat and revive.
  static int relive_count;
  static bool in_dead_state, in_relive_state;
  static int in_dead_index;

  // Written but never read.
  static int game_talk_index;
  static float game_fire_angle;

  // ---- Scene bindings (per-object, set in the scene layout) ----
  host::ObjRef other2_layer, ui_room, sp_room, sp_bg, btn_role, btn_skill0, img_enemy_num, img_rou_num;
  host::Ref<host::Image> img_hp;
  host::Ref<host::Label> txt_day, txt_rou, txt_enemy, txt_hp;
  host::Ref<host::Joystick> joysk;
  host::ObjRef sp_role, sp_layer, ui_teach, ui_talk, ui_day, ui_team, ui_boss_warn, sp_jiantou, ui_end_lose,
      ui_layer, ui_room_xiu, ui_room_sao, ui_room_search, ui_room_wp, img_be_hit;
  host::Ref<host::AudioSource> as_room, as_fight, as_dead, as_shoot, as_bomb, as_fly;
  host::ObjRef main_camera, main_canvas, other_layer, map_layer, ui_hud, ui_end_win;

  // ---- Per-object fields ----
  int day_state_index = 0;
  float counter_day = 0;
  bool is_warning = false;
  float counter_warn = 0;
  double lastTime = 0;

  int game_enemy_max_num = 0;
  int game_enemy_add_num = 0;
  int game_kill_num = 0;
  float counter_enemy_add = 0;
  float counter_recover = 0;
  float role_be_hit_time = 0;

  int game_role_shoot_atk = 0;
  int skill_use_num = 0;
  bool in_skill_state = false;
  bool role_can_anqi = false;
  int role_anqi_num = 0;

  int search_team_index = 0;
  int game_sao_num = 0;
  bool can_game_sao = false;

  int video_index = 0;
  bool video_is_success = false;
  int buy_free_index = 0;
  std::unique_ptr<host::Interstitial> interstitial;
  host::RewardedVideo* rewardBasedVideo = nullptr;

  bool role_wudi_state = false;
  float role_wudi_time = 0;
  bool is_win = false;
  int gk_type = 0;
  int boss_index = 0;
  int temp_add_enemy = 0;
  int relive_index = 0;
  int game_need_kill = 0;
  float counter_anqi = 0;
  int temp_get_exp = 0;
  int temp_jiang_exp = 0;

  // ---- The controller ----
  static Game* share() { return instance; }
  ~Game() override;  // core/game_lifecycle.cpp

  // Creation, begin with the saved progress, the night's set-up (core/game_lifecycle.cpp).
  void onCreate() override;
  void onBegin() override;
  void initRole(int index);

  // The record as the scenario dump sees it (core/game_record.cpp).
  void describe(host::FieldVisitor& v) override;
  static void describeClassWide(host::FieldVisitor& v);
  void describeObject(host::FieldVisitor& v);

  // Day and night (core/game_day_night.cpp).
  void dealDay(int index);
  void frameTick() override;
  void fixedTick() override;
  void dealTalk(int index);
  void btnTalkClose();
  void btnTeach_close();
  void dealBossWarn();

  // Wall, meat and the displays (core/game_wall_meat.cpp).
  void addBaseHp(int t_hp);
  void addRou(int t_rou);
  void refrushBaseHp();
  void refrushEnemyNum();
  void refrushRouNum();

  // Defeat, revive, leaving and the settings button (core/game_defeat.cpp).
  void dealLose();
  void btnRelive_video(int index);
  void gameRelive();
  void btnEndMain();
  void btnMain(int index);
  // Closing a dialog or the boss warning resumes game time, except behind the defeat panel.
  void resumeGameUnlessDefeated();
  // Called once the saved progress is loaded: a wall stored at 0 is a defeat that was never
  // left, so it is left now (the wall stored full), as the defeat panel's leave button would.
  void leaveDefeatLeftOpen();

  // Spawning (enemies/game_spawning.cpp).
  void gameAddEnemy();
  void addEnemy(int index, host::Vec3 pos, bool is_left);
  void addBoss(int index, host::Vec3 pos, bool is_left);

  // Shooting (combat/game_shooting.cpp).
  void addBullet(int type, bool is_left);
  void addBullet_ex(int type, float t_angle);
  void dealShootAnqi();

  // Floating numbers and effects (combat/game_feedback.cpp).
  void addNum(int t_num, host::Vec3 pos, int num_type);
  void addNum2(host::SceneObject* target, int t_num, host::Vec3 pos, bool is_zhong_ji);
  void addEfx(const std::string& t_str, host::Vec3 pos, int index);
  void addEfx2(host::SceneObject* target, const std::string& t_str, host::Vec3 pos, int index);

  // Mines (combat/game_mines.cpp).
  void addZhaDan(int index, host::Vec3 pos);
  // Lays the night's mines, one per sapper in the team.
  void laySapperMines();

  // Explosions (combat/game_explosions.cpp): damaging, and harmless with the explosion sound.
  void addBmob_ex(host::Vec3 pos, float t_scale, int atk);
  void addBmob(host::Vec3 pos, float t_scale, int atk);

  // The air strike and the ring of spinning shots (combat/game_skill.cpp).
  void btnSkill(int index);
  void makeSkillEfx(int index);
  void dealSkill();

  // Shelter rooms (shelter/game_rooms.cpp) and their timed tasks (shelter/game_tasks.cpp).
  void openRoom();
  void btnRoom(int index);
  void btnRoom_other(int index);
  void addDoingLayer(int index);
  void makeDoing(int index);
  // The survivor of the last search joins the team (for meat or by video).
  void recruitFoundSurvivor();

  // Team members (shelter/game_team.cpp).
  int getTeam_value(int index);
  std::string dealTeam_info(int type, int index);
  void btnUI(int index);
  void btnTeam_press(int index);

  // Message and reward dialogs, created under to_layer (shelter/game_dialogs.cpp).
  void makeTS(const host::ObjRef& to_layer, const std::string& t_str);
  void makeTS_no_rou(const host::ObjRef& to_layer);
  void makeTS_get(const host::ObjRef& to_layer, int t_num);

  // Weapon upgrades (combat/game_weapons.cpp).
  void refrushWeapon();
  void btnWeapon(int index);

  // Ads (ads/game_ads.cpp).
  void initKorva();
  void releaseKorva();
  void RequestInterstitial();
  void showInser();
  void ShowVelto();
  void RequestRewardBasedVideo();
  void ShowRewardBasedVideo();
  void makeVideo(int index);
  void btnHelpOpen_video(int index);
  void btnShop_buy(int index);
  void videoSuccess(int index);
  void HandleInterstitialLoaded(const void* sender, const host::AdEventArgs& args);
  void HandleInterstitialFailedToLoad(const void* sender, const host::AdEventArgs& args);
  void HandleInterstitialClosed(const void* sender, const host::AdEventArgs& args);
  void HandleRewardBasedVideoLoaded(const void* sender, const host::AdEventArgs& args);
  void HandleRewardBasedVideoFailedToLoad(const void* sender, const host::AdEventArgs& args);
  void HandleRewardBasedVideoClosed(const void* sender, const host::AdEventArgs& args);
  void HandleRewardBasedVideoRewarded(const void* sender, const host::AdEventArgs& args);
};
