/*
 * Spells each control name of the filter tab once, as a compile-time char array whose identifier
 * and text are the same, so a reference is checked by the compiler while its value stays a plain
 * string. The constants are inline constexpr: the .cpp files that include the header share one
 * object per name, and its address can stand in constant data such as the const char* fields of
 * ConditionRow and PositionRow. kAll repeats the names in declaration order for code that walks
 * the whole set, and kPositionBoxes finds a red position's box by its number, 1 to 6. A new
 * control needs both its constant and an entry at the same place in kAll: an entry without a
 * constant does not compile, but a constant missing from kAll does.
 */
#pragma once
// The component names of the filter tab's controls, one constant each, in the catalogue's order
// (page by page, section by section). Code that names a control of the tab uses these, so that
// a misspelt name fails to compile; the names themselves are the keys of the condition files
// and the undo snapshots and never change. The catalogue (FilterCatalogue::controls()) holds
// exactly these names; a test keeps the two equal.
//
// Usage: `using namespace FilterControls;` in a .cpp file, then `model.checked(ck_Sum)`.
// clang-format off
namespace FilterControls {

// ---- page 基本过滤 (Basic) ----
// 红球和值
inline constexpr char ck_Sum[] = "ck_Sum";
// The type is an array with its terminating null, char[10] here for nine characters, so sizeof is
// not the text length. It decays to const char* when stored in a row. Comparing two such names
// with == compares addresses, so a name that was read from a file or built at run time has to be
// compared by its text.
inline constexpr char ED_minSum[] = "ED_minSum";
// Sections of four names run box, lower edit, label, upper edit. The last three come in the order
// of the fields lower, label and upper of ConditionRow, so they can be copied into a row from top
// to bottom.
inline constexpr char LB_Sum[] = "LB_Sum";
// Letter case varies even within a pair: min in ED_minSum, Max here. C++ identifiers are
// case-sensitive, so ED_maxSum would not compile, and the same spelling inside a run-time string
// would simply match nothing. Copy a name from this list instead of deriving it from its partner.
inline constexpr char ED_MaxSum[] = "ED_MaxSum";
// 奇数个数
inline constexpr char ck_Odd[] = "ck_Odd";
inline constexpr char ED_MinOdd[] = "ED_MinOdd";
inline constexpr char LB_Odd[] = "LB_Odd";
inline constexpr char ED_MaxOdd[] = "ED_MaxOdd";
// 奇数和值
inline constexpr char ck_OddSum[] = "ck_OddSum";
// ED_MinOdd is a prefix of this name, as LB_Odd is of LB_OddSum. A search by name must therefore
// compare the whole text; a prefix match for 奇数个数 would also find 奇数和值.
inline constexpr char ED_MinOddSum[] = "ED_MinOddSum";
inline constexpr char LB_OddSum[] = "LB_OddSum";
inline constexpr char ED_MaxOddSum[] = "ED_MaxOddSum";
// 偶数个数
inline constexpr char ck_Even[] = "ck_Even";
// ED_MinEven is also the beginning of ED_MinEvenSum below, so the whole-text rule holds for the 偶数
// sections too.
inline constexpr char ED_MinEven[] = "ED_MinEven";
inline constexpr char LB_Even[] = "LB_Even";
inline constexpr char ED_MaxEven[] = "ED_MaxEven";
// 偶数和值
inline constexpr char ck_EvenSum[] = "ck_EvenSum";
inline constexpr char ED_MinEvenSum[] = "ED_MinEvenSum";
inline constexpr char LB_EvenSum[] = "LB_EvenSum";
inline constexpr char ED_MaxEvenSum[] = "ED_MaxEvenSum";
// 自然连号个数
inline constexpr char ck_link[] = "ck_link";
inline constexpr char ED_minLink[] = "ED_minLink";
// Box and label write link with a small l, while the two edits write Link with a capital.
// Replacing the prefix LB_ by ED_min therefore gives ED_minlink, which is not a name in this list.
inline constexpr char LB_link[] = "LB_link";
inline constexpr char ED_MaxLink[] = "ED_MaxLink";
// 偶数连号个数
inline constexpr char ck_EvenLink[] = "ck_EvenLink";
inline constexpr char ED_minEvenLink[] = "ED_minEvenLink";
inline constexpr char LB_EvenLink[] = "LB_EvenLink";
inline constexpr char ED_MaxEvenLink[] = "ED_MaxEvenLink";
// 奇数连号个数
inline constexpr char ck_Oddlink[] = "ck_Oddlink";
// Min has a capital here but not in ED_minLink and ED_minEvenLink, although the three 连号个数
// sections have the same four-name layout. The spelling of one section can't be carried over to
// the next.
inline constexpr char ED_MinOddLink[] = "ED_MinOddLink";
inline constexpr char LB_Oddlink[] = "LB_Oddlink";
inline constexpr char ED_MaxOddLink[] = "ED_MaxOddLink";
// 同尾个数
inline constexpr char ck_likeEnd[] = "ck_likeEnd";
inline constexpr char ED_MinLikeEnd[] = "ED_MinLikeEnd";
inline constexpr char LB_likeEnd[] = "LB_likeEnd";
inline constexpr char ED_MaxLikeEnd[] = "ED_MaxLikeEnd";
// 自然连号组数
inline constexpr char ck_link2[] = "ck_link2";
// The ending 2 separates 组数 from 个数: ED_minLink belongs to 自然连号个数, ED_minLink2 to 自然连号组数. Leaving
// out the 2 still compiles and reaches the other condition's edit, so check the digit when copying
// lines between the two groups of sections.
inline constexpr char ED_minLink2[] = "ED_minLink2";
inline constexpr char LB_link2[] = "LB_link2";
inline constexpr char ED_MaxLink2[] = "ED_MaxLink2";
// 偶数连号组数
inline constexpr char ck_EvenLink2[] = "ck_EvenLink2";
inline constexpr char ED_minEvenLink2[] = "ED_minEvenLink2";
inline constexpr char LB_EvenLink2[] = "LB_EvenLink2";
inline constexpr char ED_MaxEvenLink2[] = "ED_MaxEvenLink2";
// 奇数连号组数
inline constexpr char ck_Oddlink2[] = "ck_Oddlink2";
inline constexpr char ED_MinOddLink2[] = "ED_MinOddLink2";
inline constexpr char LB_Oddlink2[] = "LB_Oddlink2";
inline constexpr char ED_MaxOddLink2[] = "ED_MaxOddLink2";
// 同尾组数
inline constexpr char ck_likeEnd2[] = "ck_likeEnd2";
// The same ending applies here: ED_MinLikeEnd is the edit of 同尾个数, this one the edit of 同尾组数.
inline constexpr char ED_MinLikeEnd2[] = "ED_MinLikeEnd2";
inline constexpr char LB_likeEnd2[] = "LB_likeEnd2";
inline constexpr char ED_MaxLikeEnd2[] = "ED_MaxLikeEnd2";
// 恒值号组数
inline constexpr char ck_Constants[] = "ck_Constants";
// The prefix of an edit is written ED_, ed_ or Ed_ depending on the control. Code that sorts names
// by prefix has to ignore case, or it would miss this edit while finding ED_MinLikeEnd2 just
// above.
inline constexpr char ed_MinConstants[] = "ed_MinConstants";
inline constexpr char LB_Constants[] = "LB_Constants";
inline constexpr char ed_maxConstants[] = "ed_maxConstants";
// 振幅和值
inline constexpr char ck_zfSum[] = "ck_zfSum";
inline constexpr char ed_minzfSum[] = "ed_minzfSum";
inline constexpr char LB_zfSum[] = "LB_zfSum";
// The letter z changes case within the pair: zf in ed_minzfSum, Zf here. Box and label follow the
// first spelling.
inline constexpr char ed_maxZfSum[] = "ed_maxZfSum";
// 小区个数
inline constexpr char ck_small[] = "ck_small";
inline constexpr char ED_MinSmall[] = "ED_MinSmall";
inline constexpr char LB_small[] = "LB_small";
inline constexpr char ED_MaxSmall[] = "ED_MaxSmall";
// 大区个数
inline constexpr char ck_big[] = "ck_big";
inline constexpr char ED_MinBig[] = "ED_MinBig";
inline constexpr char LB_big[] = "LB_big";
inline constexpr char ED_MaxBig[] = "ED_MaxBig";
// 区间一
inline constexpr char ck_area1[] = "ck_area1";
// The digit in these three sections tells one condition from another: 1, 2 and 3 go with 区间一, 区间二
// and 区间三. Elsewhere a final digit may number the controls of a single condition, as in
// ED_HaveBall1 to ED_HaveBall3.
inline constexpr char ED_MinArea1[] = "ED_MinArea1";
inline constexpr char LB_area1[] = "LB_area1";
inline constexpr char ED_MaxArea1[] = "ED_MaxArea1";
// 区间二
inline constexpr char ck_area2[] = "ck_area2";
inline constexpr char ED_MinArea2[] = "ED_MinArea2";
inline constexpr char LB_area2[] = "LB_area2";
inline constexpr char ED_MaxArea2[] = "ED_MaxArea2";
// 区间三
inline constexpr char ck_area3[] = "ck_area3";
inline constexpr char ED_MinArea3[] = "ED_MinArea3";
inline constexpr char LB_area3[] = "LB_area3";
inline constexpr char ED_MaxArea3[] = "ED_MaxArea3";
// 质数个数
inline constexpr char ck_Prime[] = "ck_Prime";
inline constexpr char ED_MinPrime[] = "ED_MinPrime";
inline constexpr char LB_Prime[] = "LB_Prime";
inline constexpr char ED_MaxPrime[] = "ED_MaxPrime";
// 质数和值
inline constexpr char ck_primeSum[] = "ck_primeSum";
inline constexpr char ED_MinPrimeSum[] = "ED_MinPrimeSum";
inline constexpr char LB_primeSum[] = "LB_primeSum";
// The lower edit is spelt Min and this upper one max, the reverse of ED_minSum and ED_MaxSum.
inline constexpr char ED_maxPrimeSum[] = "ED_maxPrimeSum";

// ---- page 高级过滤 (Advanced) ----
// AC值
inline constexpr char ck_AC[] = "ck_AC";
// The place of a section here is its place on the tab. The places in the condition file, in
// loading, in reading and in the check are separate numbers in ConditionRow (file, load, read,
// check), so moving a section here changes none of them, but its entries in kAll have to move with
// it.
inline constexpr char ED_MinAC[] = "ED_MinAC";
inline constexpr char LB_AC[] = "LB_AC";
inline constexpr char ED_MaxAC[] = "ED_MaxAC";
// 号码散度
inline constexpr char ck_dispersive[] = "ck_dispersive";
inline constexpr char ED_minDispersive[] = "ED_minDispersive";
inline constexpr char LB_dispersive[] = "LB_dispersive";
inline constexpr char ED_MaxDispersive[] = "ED_MaxDispersive";
// 散度二
inline constexpr char ck_dispersive2[] = "ck_dispersive2";
// The numbering starts without a 1: 号码散度 uses the plain name and 散度二 the ending 2. A loop that
// forms names from a digit would find no ED_minDispersive1.
inline constexpr char ED_minDispersive2[] = "ED_minDispersive2";
inline constexpr char LB_dispersive2[] = "LB_dispersive2";
inline constexpr char ED_MaxDispersive2[] = "ED_MaxDispersive2";
// 间距和值
inline constexpr char ck_Space[] = "ck_Space";
// This is the lower edit of 间距和值. The box ck_MinSpace and the label LB_MinSpace belong to another
// condition, 最小间距, whose lower edit is ED_MinMinSpace. Changing only the prefix thus leads from
// one condition to another and still compiles.
inline constexpr char ED_MinSpace[] = "ED_MinSpace";
inline constexpr char LB_Space[] = "LB_Space";
// The same trap at the upper end: ED_MaxSpace is the upper edit of 间距和值, whereas ck_MaxSpace is
// the box of 最大间距.
inline constexpr char ED_MaxSpace[] = "ED_MaxSpace";
// 首尾和值
inline constexpr char ck_sum16[] = "ck_sum16";
// The 16 is part of the name and not an index; the list holds no such names ending in 15 or 17.
inline constexpr char ed_minSum16[] = "ed_minSum16";
inline constexpr char LB_sum16[] = "LB_sum16";
inline constexpr char ed_maxSum16[] = "ed_maxSum16";
// 最大间距
inline constexpr char ck_MaxSpace[] = "ck_MaxSpace";
// In this name the first word, Min, gives the bound and the second, Max, belongs to the condition,
// as in ck_MaxSpace. ED_MaxMinSpace below has the words the other way round and is the upper edit
// of 最小间距. Both are char[15], so not even the array type reveals a swap.
inline constexpr char ED_MinMaxSpace[] = "ED_MinMaxSpace";
inline constexpr char LB_MaxSpace[] = "LB_MaxSpace";
inline constexpr char ED_MaxMaxSpace[] = "ED_MaxMaxSpace";
// 最小间距
inline constexpr char ck_MinSpace[] = "ck_MinSpace";
inline constexpr char ED_MinMinSpace[] = "ED_MinMinSpace";
inline constexpr char LB_MinSpace[] = "LB_MinSpace";
// Read it as the Max bound of the condition whose box is ck_MinSpace. The four edits of the two
// sections are MinMax and MaxMax for 最大间距, MinMin and MaxMin for 最小间距.
inline constexpr char ED_MaxMinSpace[] = "ED_MaxMinSpace";
// 总间隔
inline constexpr char CK_HCall[] = "CK_HCall";
// The box of this section is spelt CK_HCall with a capital prefix, so a case-sensitive test for
// ck_ would pass over it.
inline constexpr char ED_MinHCall[] = "ED_MinHCall";
inline constexpr char LB_HCall[] = "LB_HCall";
inline constexpr char ED_MaxHCall[] = "ED_MaxHCall";
// 热号个数
inline constexpr char ck_Hot[] = "ck_Hot";
inline constexpr char ED_MinHot[] = "ED_MinHot";
inline constexpr char LB_Hot[] = "LB_Hot";
inline constexpr char ED_MaxHot[] = "ED_MaxHot";
// 号码偏度
inline constexpr char ck_setOver[] = "ck_setOver";
inline constexpr char ED_MinSetOver[] = "ED_MinSetOver";
inline constexpr char LB_setOver[] = "LB_setOver";
// The upper edit ends in Setover with a small o, while the box, the lower edit and the label have
// Over.
inline constexpr char ED_MaxSetover[] = "ED_MaxSetover";
// 包含号码
inline constexpr char ck_HaveBall[] = "ck_HaveBall";
// Here the digits number three edits of one condition, and there is no label between them. The
// pattern of lower edit, label and upper edit does not fit this section, so the edits must not be
// taken for bounds.
inline constexpr char ED_HaveBall1[] = "ED_HaveBall1";
inline constexpr char ED_HaveBall2[] = "ED_HaveBall2";
inline constexpr char ED_HaveBall3[] = "ED_HaveBall3";
// 包含尾数
inline constexpr char ck_HaveEnd[] = "ck_HaveEnd";
// Laid out like 包含号码: a box followed by three edits, with the digit choosing the edit and not the
// condition.
inline constexpr char ED_HaveEnd1[] = "ED_HaveEnd1";
inline constexpr char ED_HaveEnd2[] = "ED_HaveEnd2";
inline constexpr char ED_HaveEnd3[] = "ED_HaveEnd3";
// 斜边号个数
inline constexpr char ck_xbh[] = "ck_xbh";
// Ed_ is the third way of writing the edit prefix; both edits of this section have it.
inline constexpr char Ed_MinXbh[] = "Ed_MinXbh";
inline constexpr char LB_xbh[] = "LB_xbh";
inline constexpr char Ed_MaxXbh[] = "Ed_MaxXbh";
// 重号个数
inline constexpr char ck_LikePerTerm[] = "ck_LikePerTerm";
inline constexpr char ED_MinLikePerTerm[] = "ED_MinLikePerTerm";
inline constexpr char LB_LikePerTerm[] = "LB_LikePerTerm";
inline constexpr char ED_MaxLikePerTerm[] = "ED_MaxLikePerTerm";
// 尾数和值
inline constexpr char ck_endSum[] = "ck_endSum";
inline constexpr char ED_MinEndSum[] = "ED_MinEndSum";
inline constexpr char LB_endSum[] = "LB_endSum";
inline constexpr char ED_MaxEndSum[] = "ED_MaxEndSum";
// 自定义尾数
inline constexpr char ck_Comends[] = "ck_Comends";
// Two controls, this one and LB_Comends1, come before the usual lower edit, label and upper edit.
// The section therefore has six names, and its bounds start at the fourth.
inline constexpr char CB_Comends[] = "CB_Comends";
// The label with the digit comes first, and the plain LB_Comends is the one between the two
// bounds. Taking the plain name for the first label would exchange the two texts.
inline constexpr char LB_Comends1[] = "LB_Comends1";
inline constexpr char ED_MinComends[] = "ED_MinComends";
inline constexpr char LB_Comends[] = "LB_Comends";
inline constexpr char ED_maxComends[] = "ED_maxComends";
// 最多重号
inline constexpr char ck_maxLike[] = "ck_maxLike";
// Max belongs to the condition here, as in the box ck_maxLike, and Min is the bound. The upper
// edit accordingly repeats the word: ed_maxMaxLike.
inline constexpr char ED_MinMaxLike[] = "ED_MinMaxLike";
inline constexpr char LB_maxLike[] = "LB_maxLike";
inline constexpr char ed_maxMaxLike[] = "ed_maxMaxLike";
// 尾数个数
inline constexpr char ck_OpenEnds[] = "ck_OpenEnds";
inline constexpr char ed_MinOpenEnds[] = "ed_MinOpenEnds";
inline constexpr char LB_OpenEnds[] = "LB_OpenEnds";
inline constexpr char ed_maxOpenEnds[] = "ed_maxOpenEnds";
// 高尾个数
inline constexpr char ck_Hends[] = "ck_Hends";
// HEnds has a capital E only in this edit; the box, the label and the upper edit of the section
// write Hends.
inline constexpr char ed_minHEnds[] = "ed_minHEnds";
inline constexpr char LB_Hends[] = "LB_Hends";
inline constexpr char ed_maxHends[] = "ed_maxHends";
// 低尾个数
inline constexpr char ck_Lends[] = "ck_Lends";
inline constexpr char ed_MinLends[] = "ed_MinLends";
inline constexpr char LB_Lends[] = "LB_Lends";
// Max has a capital here, but the upper edits of the neighbouring 高尾, 奇尾 and 偶尾 sections have a
// small one.
inline constexpr char ed_MaxLends[] = "ed_MaxLends";
// 奇尾个数
inline constexpr char ck_Oends[] = "ck_Oends";
inline constexpr char ed_minOends[] = "ed_minOends";
inline constexpr char LB_Oends[] = "LB_Oends";
inline constexpr char ed_maxOends[] = "ed_maxOends";
// 偶尾个数
inline constexpr char ck_Eends[] = "ck_Eends";
inline constexpr char ed_minEends[] = "ed_minEends";
inline constexpr char LB_Eends[] = "LB_Eends";
inline constexpr char ed_maxEends[] = "ed_maxEends";
// 质尾个数
inline constexpr char ck_Pends[] = "ck_Pends";
inline constexpr char ed_minPends[] = "ed_minPends";
inline constexpr char LB_Pends[] = "LB_Pends";
inline constexpr char ed_maxPends[] = "ed_maxPends";
// 合尾个数
inline constexpr char ck_NPends[] = "ck_NPends";
// The text Pends is contained in NPends, so a search for part of a name finds both 质尾个数 and 合尾个数.
inline constexpr char ed_minNPends[] = "ed_minNPends";
inline constexpr char LB_NPends[] = "LB_NPends";
inline constexpr char ed_maxNPends[] = "ed_maxNPends";

// ---- page 红球1-3 (Red13) ----
// 红球一
inline constexpr char ck_ball1[] = "ck_ball1";
// Each red position has 24 names, the same number as the control fields that open PositionRow
// (ball to comEdit). The remaining fields there, example and the four defaults, hold texts and no
// control names.
inline constexpr char PN_R1F[] = "PN_R1F";
// The prefix ck_ does not by itself mark a condition. ck_ball1 is the box of the whole section;
// the ck_R1F_ names are boxes inside it, each followed by the controls that go with it.
inline constexpr char ck_R1F_prime[] = "ck_R1F_prime";
// Position 1 writes prime with a small p, positions 2 to 6 with a capital. Replacing the digit 1
// by another number therefore gives no existing name.
inline constexpr char RadioG_R1F_prime[] = "RadioG_R1F_prime";
inline constexpr char ck_R1F_oe[] = "ck_R1F_oe";
inline constexpr char RadioG_R1F_OE[] = "RadioG_R1F_OE";
inline constexpr char ck_R1F_div[] = "ck_R1F_div";
inline constexpr char CB_R1F_div[] = "CB_R1F_div";
// The order differs from PositionRow: here the label LB_R1F_divR stands before CB_R1F_divR, while
// the struct has divR first and divLabel after it. Both fields are const char*, so a row filled in
// the order of this list would exchange them without a compile error.
inline constexpr char LB_R1F_divR[] = "LB_R1F_divR";
inline constexpr char CB_R1F_divR[] = "CB_R1F_divR";
inline constexpr char ck_R1F_YL[] = "ck_R1F_YL";
inline constexpr char ED_R1F_minYL[] = "ED_R1F_minYL";
// PositionRow groups these as ylMin, ylMax, ylLabel, but the list follows the tab with the label
// in the middle. The same holds for the ZF and the position bounds: when filling a PositionRow,
// the label goes after both edits.
inline constexpr char LB_R1F_YL[] = "LB_R1F_YL";
inline constexpr char ED_R1F_MaxYL[] = "ED_R1F_MaxYL";
inline constexpr char ck_R1F_ZF[] = "ck_R1F_ZF";
inline constexpr char ed_R1F_minZF[] = "ed_R1F_minZF";
inline constexpr char LB_R1F_ZF[] = "LB_R1F_ZF";
inline constexpr char ed_R1F_maxZF[] = "ed_R1F_maxZF";
inline constexpr char ck_R1F_position[] = "ck_R1F_position";
// The bound edits and the label of the position test carry the ball number instead of R1F. A
// search for R1F finds the box ck_R1F_position but misses ED_MinBall1, LB_ball1 and ED_MaxBall1.
inline constexpr char ED_MinBall1[] = "ED_MinBall1";
inline constexpr char LB_ball1[] = "LB_ball1";
inline constexpr char ED_MaxBall1[] = "ED_MaxBall1";
inline constexpr char ck_R1F_Comster[] = "ck_R1F_Comster";
inline constexpr char ED_R1F_Comster[] = "ED_R1F_Comster";
// 红球二
inline constexpr char ck_ball2[] = "ck_ball2";
inline constexpr char PN_R2F[] = "PN_R2F";
// Three spellings of the box prefix meet in this section: Ck_ here, CK_ in CK_R2F_OE and ck_ in
// ck_R2F_YL.
inline constexpr char Ck_R2F_Prime[] = "Ck_R2F_Prime";
inline constexpr char RadioG_R2F_Prime[] = "RadioG_R2F_Prime";
inline constexpr char CK_R2F_OE[] = "CK_R2F_OE";
inline constexpr char RadioG_R2F_OE[] = "RadioG_R2F_OE";
inline constexpr char Ck_R2F_Div[] = "Ck_R2F_Div";
inline constexpr char CB_R2F_Div[] = "CB_R2F_Div";
inline constexpr char LB_R2F_divR[] = "LB_R2F_divR";
inline constexpr char CB_R2F_divR[] = "CB_R2F_divR";
inline constexpr char ck_R2F_YL[] = "ck_R2F_YL";
inline constexpr char ED_R2F_minYL[] = "ED_R2F_minYL";
inline constexpr char LB_R2F_YL[] = "LB_R2F_YL";
inline constexpr char ED_R2F_MaxYL[] = "ED_R2F_MaxYL";
inline constexpr char ck_R2F_ZF[] = "ck_R2F_ZF";
// Min is capital in this one edit; its counterparts at the other five positions are spelt with
// min.
inline constexpr char ed_R2F_MinZF[] = "ed_R2F_MinZF";
inline constexpr char LB_R2F_ZF[] = "LB_R2F_ZF";
inline constexpr char ed_R2F_maxZF[] = "ed_R2F_maxZF";
inline constexpr char ck_R2F_position[] = "ck_R2F_position";
inline constexpr char ED_MinBall2[] = "ED_MinBall2";
inline constexpr char LB_ball2[] = "LB_ball2";
inline constexpr char ED_MaxBall2[] = "ED_MaxBall2";
inline constexpr char ck_R2F_Comster[] = "ck_R2F_Comster";
inline constexpr char ED_R2F_Comster[] = "ED_R2F_Comster";
// 红球三
inline constexpr char ck_ball3[] = "ck_ball3";
inline constexpr char PN_R3F[] = "PN_R3F";
// Down to the YL bounds, position 3 is spelt like position 2 apart from the digit. From the zf box
// on the two differ, so a block copied from position 2 can't be adapted by changing the digit
// alone.
inline constexpr char Ck_R3F_Prime[] = "Ck_R3F_Prime";
inline constexpr char RadioG_R3F_Prime[] = "RadioG_R3F_Prime";
inline constexpr char CK_R3F_OE[] = "CK_R3F_OE";
inline constexpr char RadioG_R3F_OE[] = "RadioG_R3F_OE";
inline constexpr char Ck_R3F_Div[] = "Ck_R3F_Div";
inline constexpr char CB_R3F_Div[] = "CB_R3F_Div";
inline constexpr char LB_R3F_divR[] = "LB_R3F_divR";
inline constexpr char CB_R3F_divR[] = "CB_R3F_divR";
inline constexpr char ck_R3F_YL[] = "ck_R3F_YL";
inline constexpr char ED_R3F_minYL[] = "ED_R3F_minYL";
inline constexpr char LB_R3F_YL[] = "LB_R3F_YL";
inline constexpr char ED_R3F_MaxYL[] = "ED_R3F_MaxYL";
inline constexpr char ck_R3F_zf[] = "ck_R3F_zf";
inline constexpr char ed_R3F_minZF[] = "ed_R3F_minZF";
inline constexpr char LB_R3F_zf[] = "LB_R3F_zf";
// The lower edit ends in ZF, this upper one in zf.
inline constexpr char ed_R3F_maxzf[] = "ed_R3F_maxzf";
inline constexpr char ck_R3F_position[] = "ck_R3F_position";
inline constexpr char ED_MinBall3[] = "ED_MinBall3";
// The label has a capital B at positions 3, 4 and 6 and a small b at 1, 2 and 5. Code that goes
// over the positions should take the label from PositionRow instead of joining LB_ball and a
// number.
inline constexpr char LB_Ball3[] = "LB_Ball3";
inline constexpr char ED_MaxBall3[] = "ED_MaxBall3";
inline constexpr char ck_R3F_Comster[] = "ck_R3F_Comster";
inline constexpr char ED_R3F_Comster[] = "ED_R3F_Comster";

// ---- page 红球4-6 (Red46) ----
// 红球四
inline constexpr char ck_ball4[] = "ck_ball4";
// The section box for a position number comes from kPositionBoxes, which is indexed by the number
// itself: kPositionBoxes[4] is ck_ball4. Entry 0 is a placeholder, so loops start at 1 and end at
// 6. The other controls of a position are reached through FilterCatalogue::position(k).
inline constexpr char PN_R4F[] = "PN_R4F";
inline constexpr char ck_R4F_Prime[] = "ck_R4F_Prime";
inline constexpr char RadioG_R4F_Prime[] = "RadioG_R4F_Prime";
inline constexpr char ck_R4F_OE[] = "ck_R4F_OE";
inline constexpr char RadioG_R4F_oe[] = "RadioG_R4F_oe";
inline constexpr char ck_R4F_Div[] = "ck_R4F_Div";
// From position 4 on the prefix is cb_ in small letters, where positions 1 to 3 have CB_.
inline constexpr char cb_R4F_div[] = "cb_R4F_div";
// Label and combo differ in more than the prefix here: DIVR in the label, DivR in cb_R4F_DivR.
inline constexpr char LB_R4F_DIVR[] = "LB_R4F_DIVR";
inline constexpr char cb_R4F_DivR[] = "cb_R4F_DivR";
inline constexpr char ck_R4F_YL[] = "ck_R4F_YL";
// The lower edit ends in Yl, the upper one in YL; positions 5 and 6 repeat this difference.
inline constexpr char ed_R4F_minYl[] = "ed_R4F_minYl";
inline constexpr char LB_R4F_YL[] = "LB_R4F_YL";
inline constexpr char ed_R4F_maxYL[] = "ed_R4F_maxYL";
inline constexpr char ck_R4F_zf[] = "ck_R4F_zf";
inline constexpr char ed_R4F_minZF[] = "ed_R4F_minZF";
inline constexpr char LB_R4F_ZF[] = "LB_R4F_ZF";
// Even the position mark changes: R4f with a small f in this name, R4F in the other names of the
// section that have the mark.
inline constexpr char ed_R4f_maxzf[] = "ed_R4f_maxzf";
inline constexpr char ck_R4F_position[] = "ck_R4F_position";
// The b of ball is small only here; the lower edits of the other positions are spelt ED_MinBall
// and the number.
inline constexpr char ED_Minball4[] = "ED_Minball4";
inline constexpr char LB_Ball4[] = "LB_Ball4";
inline constexpr char ED_MaxBall4[] = "ED_MaxBall4";
inline constexpr char ck_R4F_Comster[] = "ck_R4F_Comster";
// The edit prefix is ed_ for positions 4 to 6 and ED_ for positions 1 to 3.
inline constexpr char ed_R4F_Comster[] = "ed_R4F_Comster";
// 红球五
inline constexpr char ck_ball5[] = "ck_ball5";
inline constexpr char PN_R5F[] = "PN_R5F";
inline constexpr char ck_R5F_Prime[] = "ck_R5F_Prime";
inline constexpr char RadioG_R5F_Prime[] = "RadioG_R5F_Prime";
inline constexpr char ck_R5F_OE[] = "ck_R5F_OE";
inline constexpr char RadioG_R5F_oe[] = "RadioG_R5F_oe";
inline constexpr char ck_R5F_Div[] = "ck_R5F_Div";
inline constexpr char cb_R5F_div[] = "cb_R5F_div";
inline constexpr char LB_R5F_DIVR[] = "LB_R5F_DIVR";
inline constexpr char cb_R5F_DivR[] = "cb_R5F_DivR";
inline constexpr char ck_R5F_YL[] = "ck_R5F_YL";
inline constexpr char ed_R5F_minYl[] = "ed_R5F_minYl";
inline constexpr char LB_R5F_YL[] = "LB_R5F_YL";
inline constexpr char ed_R5F_maxYL[] = "ed_R5F_maxYL";
inline constexpr char ck_R5F_zf[] = "ck_R5F_zf";
inline constexpr char ed_R5F_minZF[] = "ed_R5F_minZF";
// Position 5 and position 6 write the prefix of this label as lb_, in contrast to LB_ in the rest
// of their labels.
inline constexpr char lb_R5F_zf[] = "lb_R5F_zf";
inline constexpr char ed_R5F_maxZF[] = "ed_R5F_maxZF";
inline constexpr char ck_R5F_position[] = "ck_R5F_position";
inline constexpr char ED_MinBall5[] = "ED_MinBall5";
inline constexpr char LB_ball5[] = "LB_ball5";
// max is small at position 5 alone; the other five upper edits are spelt ED_MaxBall and the
// number.
inline constexpr char ED_maxBall5[] = "ED_maxBall5";
inline constexpr char ck_R5F_Comster[] = "ck_R5F_Comster";
inline constexpr char ed_R5F_Comster[] = "ed_R5F_Comster";
// 红球六
inline constexpr char ck_ball6[] = "ck_ball6";
inline constexpr char PN_R6F[] = "PN_R6F";
inline constexpr char ck_R6F_Prime[] = "ck_R6F_Prime";
inline constexpr char RadioG_R6F_Prime[] = "RadioG_R6F_Prime";
inline constexpr char ck_R6F_OE[] = "ck_R6F_OE";
inline constexpr char RadioG_R6F_oe[] = "RadioG_R6F_oe";
inline constexpr char ck_R6F_Div[] = "ck_R6F_Div";
inline constexpr char cb_R6F_div[] = "cb_R6F_div";
inline constexpr char LB_R6F_DIVR[] = "LB_R6F_DIVR";
inline constexpr char cb_R6F_DivR[] = "cb_R6F_DivR";
inline constexpr char ck_R6F_YL[] = "ck_R6F_YL";
inline constexpr char ed_R6F_minYl[] = "ed_R6F_minYl";
inline constexpr char LB_R6F_YL[] = "LB_R6F_YL";
inline constexpr char ed_R6F_maxYL[] = "ed_R6F_maxYL";
inline constexpr char ck_R6F_zf[] = "ck_R6F_zf";
// This edit ends in Zf, while its counterparts at positions 1 to 5 end in ZF.
inline constexpr char ed_R6F_minZf[] = "ed_R6F_minZf";
inline constexpr char lb_R6F_zf[] = "lb_R6F_zf";
inline constexpr char ed_R6F_maxZF[] = "ed_R6F_maxZF";
inline constexpr char ck_R6F_position[] = "ck_R6F_position";
inline constexpr char ED_MinBall6[] = "ED_MinBall6";
inline constexpr char LB_Ball6[] = "LB_Ball6";
inline constexpr char ED_MaxBall6[] = "ED_MaxBall6";
inline constexpr char ck_R6F_Comster[] = "ck_R6F_Comster";
inline constexpr char ed_R6F_Comster[] = "ed_R6F_Comster";

// ---- page 自定义一 (Custom1) ----
// 多期重号
inline constexpr char ck_CFilter1[] = "ck_CFilter1";
// The two digits are read separately: the first 1 belongs to the section, as in ck_CFilter1, and
// the second numbers the label. LB_Cfilter21 below is accordingly the first label of the next
// section, not a twenty-first one.
inline constexpr char LB_Cfilter11[] = "LB_Cfilter11";
inline constexpr char CB_Cfilter1M[] = "CB_Cfilter1M";
inline constexpr char LB_Cfilter12[] = "LB_Cfilter12";
inline constexpr char CB_Cfilter1N1[] = "CB_Cfilter1N1";
// Label 14 comes before label 13 because the list follows the catalogue's order and not the
// numbers. Sorting these lines by number would put them out of step with the catalogue.
inline constexpr char LB_Cfilter14[] = "LB_Cfilter14";
// Written CFilter with a capital F, like the box but unlike its partner CB_Cfilter1N1.
inline constexpr char CB_CFilter1N2[] = "CB_CFilter1N2";
inline constexpr char LB_Cfilter13[] = "LB_Cfilter13";
// 号码组合一
inline constexpr char ck_Cfilter2[] = "ck_Cfilter2";
inline constexpr char LB_Cfilter21[] = "LB_Cfilter21";
// The number runs one ahead of the caption: Cfilter2 belongs to 号码组合一, because Cfilter1 is taken
// by 多期重号.
inline constexpr char ED_Cfilter2[] = "ED_Cfilter2";
inline constexpr char LB_Cfilter23[] = "LB_Cfilter23";
// This edit counts from 1 with the caption, while the other names of its section say 2. For 号码组合一
// the pair is ED_Cfilter2 and ED_Filter_ComNos1.
inline constexpr char ED_Filter_ComNos1[] = "ED_Filter_ComNos1";
// 号码组合二
inline constexpr char ck_Cfilter3[] = "ck_Cfilter3";
inline constexpr char LB_Cfilter31[] = "LB_Cfilter31";
inline constexpr char ED_Cfilter3[] = "ED_Cfilter3";
inline constexpr char LB_Cfilter33[] = "LB_Cfilter33";
// Following the same shift, 号码组合二 has ED_Cfilter3 together with ED_Filter_ComNos2. Pairing equal
// digits would join edits of two different conditions.
inline constexpr char ED_Filter_ComNos2[] = "ED_Filter_ComNos2";
// 号码组合三
inline constexpr char ck_Cfilter4[] = "ck_Cfilter4";
inline constexpr char LB_Cfilter41[] = "LB_Cfilter41";
inline constexpr char ED_Cfilter4[] = "ED_Cfilter4";
inline constexpr char LB_Cfilter43[] = "LB_Cfilter43";
// The last pair of the series is ED_Cfilter4 with ED_Filter_ComNos3.
inline constexpr char ED_Filter_ComNos3[] = "ED_Filter_ComNos3";
// 自定遗漏值
inline constexpr char ck_selfYL[] = "ck_selfYL";
inline constexpr char LB_SelfYL1[] = "LB_SelfYL1";
inline constexpr char CB_SelfYL[] = "CB_SelfYL";
inline constexpr char LB_SelfYL2[] = "LB_SelfYL2";
// The bounds of this section have the combo prefix CB_, not an edit prefix. Code that collects
// bounds by looking for ED_ names would leave the section out.
inline constexpr char CB_MinSelfYL[] = "CB_MinSelfYL";
inline constexpr char LB_SelfYL3[] = "LB_SelfYL3";
inline constexpr char CB_MaxSelfYL[] = "CB_MaxSelfYL";
inline constexpr char LB_SelfYL4[] = "LB_SelfYL4";
// 表达式过滤
inline constexpr char ck_Filter_Expression[] = "ck_Filter_Expression";
// The digits 1 to 4 number the labels in the order they appear, across the sub-tests; they do not
// number expressions. Labels write filter with a small f, whereas the combo CB_Filter_Expression
// has a capital.
inline constexpr char LB_filter_Expression1[] = "LB_filter_Expression1";
inline constexpr char CB_Filter_Expression[] = "CB_Filter_Expression";
inline constexpr char LB_filter_Expression2[] = "LB_filter_Expression2";
// The section holds four inner boxes: OE, prime, between and inList. The controls listed after
// each one, up to the next box, go with it, so a new control has to be inserted in the right group
// and not just at the end.
inline constexpr char ck_filter_Expression_OE[] = "ck_filter_Expression_OE";
// Radio groups are prefixed RG_ in this section but RadioG_ at the red positions, so both forms
// have to be considered when looking for them by name.
inline constexpr char RG_Filter_Expression_OE[] = "RG_Filter_Expression_OE";
inline constexpr char ck_filter_Expression_prime[] = "ck_filter_Expression_prime";
inline constexpr char RG_Filter_Expression_Prime[] = "RG_Filter_Expression_Prime";
inline constexpr char ck_filter_Expression_between[] = "ck_filter_Expression_between";
// The word min stands in the middle of the name, after filter_, so the edits of this pair are not
// found by a search for names that begin with ed_min.
inline constexpr char ed_filter_minExpression[] = "ed_filter_minExpression";
inline constexpr char LB_filter_Expression3[] = "LB_filter_Expression3";
inline constexpr char ed_filter_maxExpression[] = "ed_filter_maxExpression";
inline constexpr char ck_filter_Expression_inList[] = "ck_filter_Expression_inList";
inline constexpr char LB_filter_Expression4[] = "LB_filter_Expression4";
inline constexpr char ed_filter_ExpressionList[] = "ed_filter_ExpressionList";
// 允许错误
inline constexpr char ck_Filter_CanError[] = "ck_Filter_CanError";
// The two edits are told apart only by the 2 at the end of the second, without min or max in the
// name. This section is the tolerance, the one row beside the 86 conditions, which is why the file
// and load places in ConditionRow run to 87.
inline constexpr char ed_filter_Canerror[] = "ed_filter_Canerror";
inline constexpr char LB_filter_Canerror[] = "LB_filter_Canerror";
inline constexpr char ed_filter_Canerror2[] = "ed_filter_Canerror2";

// ---- page 自定义二 (Custom2) ----
// 自定义区间
inline constexpr char ck_ComArea[] = "ck_ComArea";
inline constexpr char LB_ComArea[] = "LB_ComArea";
inline constexpr char CB_ComArea[] = "CB_ComArea";
// The 2 marks a second combo of the same condition. In ck_Filter_ComArea2 on the 增强过滤 page it
// marks a separate condition, 自定义分析二, so the two families must not be mixed up.
inline constexpr char CB_ComArea2[] = "CB_ComArea2";
inline constexpr char LB_ComArea2[] = "LB_ComArea2";
// Close to CB_Filter_minComArea1 to 3 on the last page; only the part Filter_ and the final digit
// keep them apart.
inline constexpr char CB_minComArea[] = "CB_minComArea";
inline constexpr char LB_ComArea3[] = "LB_ComArea3";
inline constexpr char CB_MaxComArea[] = "CB_MaxComArea";
inline constexpr char LB_ComArea4[] = "LB_ComArea4";
// 区间和值
inline constexpr char ck_comAreaSum[] = "ck_comAreaSum";
// The two edits of this pair differ in the prefix as well: ED_ for the lower, ed_ for the upper.
inline constexpr char ED_minComAreaSum[] = "ED_minComAreaSum";
inline constexpr char LB_ComAreaSum[] = "LB_ComAreaSum";
inline constexpr char ed_maxComAreaSum[] = "ed_maxComAreaSum";
// 区间遗漏和
inline constexpr char ck_ComAreaYLSum[] = "ck_ComAreaYLSum";
// SUM is in capitals in both edits, but the box and the label write Sum.
inline constexpr char ED_MinComAreaYLSUM[] = "ED_MinComAreaYLSUM";
inline constexpr char LB_ComAreaYLSum[] = "LB_ComAreaYLSum";
inline constexpr char ED_MaxComAreaYLSUM[] = "ED_MaxComAreaYLSUM";
// 余数一
inline constexpr char ck_Cdiv1[] = "ck_Cdiv1";
inline constexpr char CB_Cdiv1[] = "CB_Cdiv1";
inline constexpr char LB_CDivYu1[] = "LB_CDivYu1";
// The R is all that separates this combo from CB_Cdiv1 apart from letter case, and a section has
// both. Dropping it turns the second combo into the first.
inline constexpr char CB_CDivR1[] = "CB_CDivR1";
inline constexpr char LB_CDivShu1[] = "LB_CDivShu1";
inline constexpr char ED_MinCdiv1[] = "ED_MinCdiv1";
inline constexpr char LB_CDiv1[] = "LB_CDiv1";
inline constexpr char ED_MaxCdiv1[] = "ED_MaxCdiv1";
// 余数二
inline constexpr char ck_Cdiv2[] = "ck_Cdiv2";
inline constexpr char CB_CDiv2[] = "CB_CDiv2";
inline constexpr char LB_CDivYu2[] = "LB_CDivYu2";
inline constexpr char CB_CDivR2[] = "CB_CDivR2";
inline constexpr char LB_CDivShu2[] = "LB_CDivShu2";
// The case of the d follows no rule by number: ED_MinCdiv1, ED_MinCDiv2, ED_MinCdiv3. A name
// joined from a fixed stem and the section number would miss at least one of the three.
inline constexpr char ED_MinCDiv2[] = "ED_MinCDiv2";
inline constexpr char LB_CDiv2[] = "LB_CDiv2";
inline constexpr char ED_MaxCdiv2[] = "ED_MaxCdiv2";
// 余数三
inline constexpr char ck_CDiv3[] = "ck_CDiv3";
inline constexpr char CB_CDiv3[] = "CB_CDiv3";
inline constexpr char LB_CDivYu3[] = "LB_CDivYu3";
inline constexpr char CB_CDivR3[] = "CB_CDivR3";
inline constexpr char LB_CDivShu3[] = "LB_CDivShu3";
inline constexpr char ED_MinCdiv3[] = "ED_MinCdiv3";
inline constexpr char LB_CDiv3[] = "LB_CDiv3";
// Only the third section has max with a small m; the first two have ED_MaxCdiv1 and ED_MaxCdiv2.
inline constexpr char ED_maxCdiv3[] = "ED_maxCdiv3";
// 余数和值
inline constexpr char ck_DivRSum[] = "ck_DivRSum";
inline constexpr char CB_DivRsum[] = "CB_DivRsum";
inline constexpr char LB_divRsum[] = "LB_divRsum";
inline constexpr char ed_minDivRsum[] = "ed_minDivRsum";
// The label numbered 2 is the one between the bounds here; the plain LB_divRsum follows the combo.
// In 自定义尾数 it is the other way round, the plain label standing between the bounds.
inline constexpr char LB_divRsum2[] = "LB_divRsum2";
inline constexpr char ed_maxDivRsum[] = "ed_maxDivRsum";
// 余数遗漏和
inline constexpr char CK_DivRYLSUM[] = "CK_DivRYLSUM";
inline constexpr char CB_DivRYLSum[] = "CB_DivRYLSum";
inline constexpr char LB_DivRylSum[] = "LB_DivRylSum";
inline constexpr char ED_minDivRylSum[] = "ED_minDivRylSum";
inline constexpr char LB_DivRylSum2[] = "LB_DivRylSum2";
// Four spellings of the ending occur in this section: SUM in the box, Sum in the combo, SUm here,
// and Rather than altering a letter, copy the name whole.
inline constexpr char ED_maxDivRylSUm[] = "ED_maxDivRylSUm";
// 号码互斥
inline constexpr char ck_ComMutex[] = "ck_ComMutex";
// ck_ComMutex without a digit is the box of the condition; 1, 2 and 3 are the boxes of its three
// pairs. They look alike in code, and using the wrong one compiles.
inline constexpr char ck_ComMutex1[] = "ck_ComMutex1";
// The first digit gives the pair and the second the place in it: ED_ComMutex1_2 is the second edit
// of pair 1, and ED_ComMutex2_1 the first edit of pair 2. Both are char[15], so exchanged digits
// go unnoticed by the compiler.
inline constexpr char ED_ComMutex1_1[] = "ED_ComMutex1_1";
inline constexpr char LB_ComMutex1_1[] = "LB_ComMutex1_1";
inline constexpr char ED_ComMutex1_2[] = "ED_ComMutex1_2";
// The second label comes after the second edit, so each pair runs box, edit, label, edit, label.
inline constexpr char LB_ComMutex1_2[] = "LB_ComMutex1_2";
inline constexpr char ck_ComMutex2[] = "ck_ComMutex2";
inline constexpr char ED_ComMutex2_1[] = "ED_ComMutex2_1";
inline constexpr char LB_ComMutex2_1[] = "LB_ComMutex2_1";
inline constexpr char ED_ComMutex2_2[] = "ED_ComMutex2_2";
inline constexpr char LB_ComMutex2_2[] = "LB_ComMutex2_2";
inline constexpr char ck_ComMutex3[] = "ck_ComMutex3";
inline constexpr char ED_ComMutex3_1[] = "ED_ComMutex3_1";
inline constexpr char LB_ComMutex3_1[] = "LB_ComMutex3_1";
inline constexpr char ED_ComMutex3_2[] = "ED_ComMutex3_2";
inline constexpr char LB_ComMutex3_2[] = "LB_ComMutex3_2";
// 组合互斥
inline constexpr char ck_ListMutex[] = "ck_ListMutex";
inline constexpr char LB_List1[] = "LB_List1";
// List is capital in the first edit and label, small in the second ones (ed_list2, LB_list2),
// although the pair belongs to one condition.
inline constexpr char ed_List1[] = "ed_List1";
inline constexpr char LB_list2[] = "LB_list2";
inline constexpr char ed_list2[] = "ed_list2";

// ---- page 自定义三 (Custom3) ----
// 间距一
inline constexpr char ck_filter_dis1[] = "ck_filter_dis1";
// Box and edit differ only in their prefix, and ck_filter_dis1 and ed_filter_dis1 have the same
// type, char[15]. The compiler checks that a name exists, not that it suits the call: passing the
// edit's name to model.checked compiles just like the box's.
inline constexpr char ed_filter_dis1[] = "ed_filter_dis1";
inline constexpr char SB_filter_dis1[] = "SB_filter_dis1";
// 间距二
inline constexpr char ck_filter_dis2[] = "ck_filter_dis2";
inline constexpr char ed_filter_dis2[] = "ed_filter_dis2";
inline constexpr char SB_filter_dis2[] = "SB_filter_dis2";
// 间距三
inline constexpr char ck_filter_dis3[] = "ck_filter_dis3";
inline constexpr char ed_filter_dis3[] = "ed_filter_dis3";
inline constexpr char SB_filter_dis3[] = "SB_filter_dis3";
// 间距四
inline constexpr char ck_filter_dis4[] = "ck_filter_dis4";
inline constexpr char ed_filter_dis4[] = "ed_filter_dis4";
inline constexpr char SB_filter_dis4[] = "SB_filter_dis4";
// 间距五
inline constexpr char ck_filter_dis5[] = "ck_filter_dis5";
inline constexpr char ed_filter_dis5[] = "ed_filter_dis5";
// 间距 goes up to five, where the other numbered families of conditions on the custom and enhanced
// pages end at three.
inline constexpr char SB_filter_dis5[] = "SB_filter_dis5";
// 余数比
inline constexpr char ck_Filter_Rmode[] = "ck_Filter_Rmode";
inline constexpr char CB_Filter_Rmode[] = "CB_Filter_Rmode";
// A label in spite of its CB_ prefix, going by the ending _Label1. Code that picks out combos by
// prefix would wrongly take in this name and CB_Filter_Rmode_Label2.
inline constexpr char CB_Filter_Rmode_Label1[] = "CB_Filter_Rmode_Label1";
inline constexpr char PN_Filter_Rmode[] = "PN_Filter_Rmode";
inline constexpr char CB_Filter_Rmode_Label2[] = "CB_Filter_Rmode_Label2";
inline constexpr char ED_Filter_Rmode[] = "ED_Filter_Rmode";
// 余数模式
inline constexpr char ck_Filter_Rmode2[] = "ck_Filter_Rmode2";
inline constexpr char CB_Filter_Rmode2[] = "CB_Filter_Rmode2";
// Two digits with different roles: the 2 after Rmode selects the condition 余数模式, the 1 at the end
// its first label. CB_Filter_Rmode_Label2 is instead the second label of 余数比.
inline constexpr char CB_Filter_Rmode2_Label1[] = "CB_Filter_Rmode2_Label1";
inline constexpr char PN_Filter_Rmode2[] = "PN_Filter_Rmode2";
inline constexpr char CB_Filter_Rmode2_Label2[] = "CB_Filter_Rmode2_Label2";
inline constexpr char ED_Filter_Rmode2[] = "ED_Filter_Rmode2";
// 区间模式
inline constexpr char ck_filter_Amode[] = "ck_filter_Amode";
inline constexpr char CB_filter_Amode[] = "CB_filter_Amode";
inline constexpr char CB_filter_Amode_Label1[] = "CB_filter_Amode_Label1";
inline constexpr char PN_FIlter_Amode[] = "PN_FIlter_Amode";
inline constexpr char CB_filter_Amode_Label2[] = "CB_filter_Amode_Label2";
inline constexpr char ED_filter_Amode[] = "ED_filter_Amode";

// ---- page 增强过滤 (Enhanced) ----
// 行列图一
inline constexpr char ck_Filter_HLT1[] = "ck_Filter_HLT1";
inline constexpr char LB_Filter_HLT1_Name[] = "LB_Filter_HLT1_Name";
// The name, H and L combos each follow their own label, so the section runs label, combo, label,
// combo up to the upper bound.
inline constexpr char CB_Filter_HLT1_Name[] = "CB_Filter_HLT1_Name";
inline constexpr char LB_Filter_HLT1_H[] = "LB_Filter_HLT1_H";
inline constexpr char CB_Filter_HLT1_H[] = "CB_Filter_HLT1_H";
inline constexpr char LB_Filter_HLT1_L[] = "LB_Filter_HLT1_L";
inline constexpr char CB_Filter_HLT1_L[] = "CB_Filter_HLT1_L";
inline constexpr char LB_Filter_HLT1[] = "LB_Filter_HLT1";
inline constexpr char CB_Filter_minHLT1[] = "CB_Filter_minHLT1";
// A trailing underscore is all that separates this label from LB_Filter_HLT1. The plain one comes
// before the lower bound, this one between the bounds, so trimming or normalising names would
// merge the two.
inline constexpr char LB_Filter_HLT1_[] = "LB_Filter_HLT1_";
inline constexpr char CB_Filter_MaxHLT1[] = "CB_Filter_MaxHLT1";
// 行列图二
inline constexpr char ck_Filter_HLT2[] = "ck_Filter_HLT2";
inline constexpr char LB_Filter_HLT2_Name[] = "LB_Filter_HLT2_Name";
inline constexpr char CB_Filter_HLT2_Name[] = "CB_Filter_HLT2_Name";
inline constexpr char LB_Filter_HLT2_H[] = "LB_Filter_HLT2_H";
inline constexpr char CB_Filter_HLT2_H[] = "CB_Filter_HLT2_H";
inline constexpr char LB_Filter_HLT2_L[] = "LB_Filter_HLT2_L";
inline constexpr char CB_Filter_HLT2_L[] = "CB_Filter_HLT2_L";
inline constexpr char LB_Filter_HLT2[] = "LB_Filter_HLT2";
inline constexpr char CB_Filter_minHLT2[] = "CB_Filter_minHLT2";
inline constexpr char LB_Filter_HLT2_[] = "LB_Filter_HLT2_";
inline constexpr char CB_Filter_MaxHLT2[] = "CB_Filter_MaxHLT2";
// 行列图三
inline constexpr char ck_Filter_HLT3[] = "ck_Filter_HLT3";
inline constexpr char LB_Filter_HLT3_Name[] = "LB_Filter_HLT3_Name";
inline constexpr char CB_Filter_HLT3_Name[] = "CB_Filter_HLT3_Name";
inline constexpr char LB_Filter_HLT3_H[] = "LB_Filter_HLT3_H";
inline constexpr char CB_Filter_HLT3_H[] = "CB_Filter_HLT3_H";
inline constexpr char LB_Filter_HLT3_L[] = "LB_Filter_HLT3_L";
inline constexpr char CB_Filter_HLT3_L[] = "CB_Filter_HLT3_L";
inline constexpr char LB_Filter_HLT3[] = "LB_Filter_HLT3";
inline constexpr char CB_Filter_minHLT3[] = "CB_Filter_minHLT3";
inline constexpr char LB_Filter_HLT3_[] = "LB_Filter_HLT3_";
// max is small in the third section and capital in CB_Filter_MaxHLT1 and CB_Filter_MaxHLT2, while
// the lower bounds are spelt alike in all three.
inline constexpr char CB_Filter_maxHLT3[] = "CB_Filter_maxHLT3";
// 行列图空行
inline constexpr char ck_Filter_HLT_emptyH[] = "ck_Filter_HLT_emptyH";
inline constexpr char CB_Filter_HLT_emptyH[] = "CB_Filter_HLT_emptyH";
inline constexpr char LB_Filter_HLT_emptyH[] = "LB_Filter_HLT_emptyH";
// 行列图空行 and 行列图空列 take their bounds from edits (ed_), unlike the three sections above, whose
// bounds are combos (CB_). Code written for those bounds can't be reused here by changing the name
// alone.
inline constexpr char ed_Filter_HLT_minEmptyH[] = "ed_Filter_HLT_minEmptyH";
inline constexpr char LB_Filter_HLT_emptyH_[] = "LB_Filter_HLT_emptyH_";
inline constexpr char ed_Filter_HLT_maxEmptyH[] = "ed_Filter_HLT_maxEmptyH";
// 行列图空列
inline constexpr char ck_Filter_HLT_emptyL[] = "ck_Filter_HLT_emptyL";
inline constexpr char CB_Filter_HLT_emptyL[] = "CB_Filter_HLT_emptyL";
inline constexpr char LB_Filter_HLT_emptyL[] = "LB_Filter_HLT_emptyL";
// The final letter is the only difference from ed_Filter_HLT_minEmptyH, so after copying a line
// between the two sections check each name for H or L.
inline constexpr char ed_Filter_HLT_minEmptyL[] = "ed_Filter_HLT_minEmptyL";
inline constexpr char LB_Filter_HLT_emptyL_[] = "LB_Filter_HLT_emptyL_";
inline constexpr char ed_Filter_HLT_maxEmptyL[] = "ed_Filter_HLT_maxEmptyL";
// 自定义分析一
inline constexpr char ck_Filter_ComArea1[] = "ck_Filter_ComArea1";
inline constexpr char LB_Filter_ComArea1_name[] = "LB_Filter_ComArea1_name";
// Name has a capital N in the combo and a small one in its label, LB_Filter_ComArea1_name.
inline constexpr char CB_Filter_ComArea1_Name[] = "CB_Filter_ComArea1_Name";
inline constexpr char LB_Filter_ComArea1_AreaName[] = "LB_Filter_ComArea1_AreaName";
// The label of this combo ends in AreaName, the combo only in Area; they do not become equal when
// the prefix is removed.
inline constexpr char CB_Filter_ComArea1_Area[] = "CB_Filter_ComArea1_Area";
inline constexpr char LB_Filter_ComArea1[] = "LB_Filter_ComArea1";
inline constexpr char CB_Filter_minComArea1[] = "CB_Filter_minComArea1";
// As in the HLT sections, the underscore at the end marks the label between the bounds, and
// LB_Filter_ComArea1 without it stands before the lower one.
inline constexpr char LB_Filter_ComArea1_[] = "LB_Filter_ComArea1_";
inline constexpr char CB_Filter_maxComArea1[] = "CB_Filter_maxComArea1";
// 自定义分析二
inline constexpr char ck_Filter_ComArea2[] = "ck_Filter_ComArea2";
inline constexpr char LB_Filter_ComArea2_name[] = "LB_Filter_ComArea2_name";
inline constexpr char CB_Filter_ComArea2_Name[] = "CB_Filter_ComArea2_Name";
inline constexpr char LB_Filter_ComArea2_AreaName[] = "LB_Filter_ComArea2_AreaName";
inline constexpr char CB_Filter_ComArea2_Area[] = "CB_Filter_ComArea2_Area";
inline constexpr char LB_Filter_ComArea2[] = "LB_Filter_ComArea2";
inline constexpr char CB_Filter_minComArea2[] = "CB_Filter_minComArea2";
inline constexpr char LB_Filter_ComArea2_[] = "LB_Filter_ComArea2_";
inline constexpr char CB_Filter_maxComArea2[] = "CB_Filter_maxComArea2";
// 自定义分析三
inline constexpr char ck_Filter_ComArea3[] = "ck_Filter_ComArea3";
inline constexpr char LB_Filter_ComArea3_name[] = "LB_Filter_ComArea3_name";
inline constexpr char CB_Filter_ComArea3_Name[] = "CB_Filter_ComArea3_Name";
inline constexpr char LB_Filter_ComArea3_AreaName[] = "LB_Filter_ComArea3_AreaName";
inline constexpr char CB_Filter_ComArea3_Area[] = "CB_Filter_ComArea3_Area";
inline constexpr char LB_Filter_ComArea3[] = "LB_Filter_ComArea3";
inline constexpr char CB_Filter_minComArea3[] = "CB_Filter_minComArea3";
inline constexpr char LB_Filter_ComArea3_[] = "LB_Filter_ComArea3_";
inline constexpr char CB_Filter_maxComArea3[] = "CB_Filter_maxComArea3";
// 自定义尾数个数
inline constexpr char ck_filter_ComEnds[] = "ck_filter_ComEnds";
// Not to be confused with the 自定义尾数 section of the 高级过滤 page, which has CB_Comends and
// ED_MinComends. The part filter_ marks the names of this later condition, whose bounds are combos
// and not edits.
inline constexpr char ED_filter_Comends[] = "ED_filter_Comends";
inline constexpr char LB_Filter_ComEnds[] = "LB_Filter_ComEnds";
inline constexpr char CB_filter_minComEnds[] = "CB_filter_minComEnds";
inline constexpr char LB_Filter_ComEnds2[] = "LB_Filter_ComEnds2";
inline constexpr char CB_filter_maxComEnds[] = "CB_filter_maxComEnds";
// 号码组合增强
inline constexpr char ck_Filter_betterComArea[] = "ck_Filter_betterComArea";
inline constexpr char LB_Filter_betterComArea[] = "LB_Filter_betterComArea";
// The digits of edits and inner boxes are offset by one: edit 1 comes before any inner box,
// ck_Filter_betterComArea1 precedes edit 2 and ck_Filter_betterComArea2 precedes edit 3.
inline constexpr char ED_Filter_betterComArea1[] = "ED_Filter_betterComArea1";
inline constexpr char ck_Filter_betterComArea1[] = "ck_Filter_betterComArea1";
inline constexpr char ED_Filter_betterComArea2[] = "ED_Filter_betterComArea2";
inline constexpr char SB_Filter_betterComArea[] = "SB_Filter_betterComArea";
inline constexpr char ck_Filter_betterComArea2[] = "ck_Filter_betterComArea2";
// Last name of the tab and last entry of kAll. The array has no written size, so it grows with its
// entries, and code that walks it should take the length from the array, for instance with
// std::size, and not from a fixed number.
inline constexpr char ED_Filter_betterComArea3[] = "ED_Filter_betterComArea3";

// Every name above, in the same order.
inline constexpr const char* const kAll[] = {
    ck_Sum, ED_minSum, LB_Sum, ED_MaxSum, ck_Odd, ED_MinOdd, LB_Odd, ED_MaxOdd, ck_OddSum, ED_MinOddSum, LB_OddSum,
    ED_MaxOddSum, ck_Even, ED_MinEven, LB_Even, ED_MaxEven, ck_EvenSum, ED_MinEvenSum, LB_EvenSum, ED_MaxEvenSum,
    ck_link, ED_minLink, LB_link, ED_MaxLink, ck_EvenLink, ED_minEvenLink, LB_EvenLink, ED_MaxEvenLink, ck_Oddlink,
    ED_MinOddLink, LB_Oddlink, ED_MaxOddLink, ck_likeEnd, ED_MinLikeEnd, LB_likeEnd, ED_MaxLikeEnd, ck_link2,
    ED_minLink2, LB_link2, ED_MaxLink2, ck_EvenLink2, ED_minEvenLink2, LB_EvenLink2, ED_MaxEvenLink2, ck_Oddlink2,
    ED_MinOddLink2, LB_Oddlink2, ED_MaxOddLink2, ck_likeEnd2, ED_MinLikeEnd2, LB_likeEnd2, ED_MaxLikeEnd2,
    ck_Constants, ed_MinConstants, LB_Constants, ed_maxConstants, ck_zfSum, ed_minzfSum, LB_zfSum, ed_maxZfSum,
    ck_small, ED_MinSmall, LB_small, ED_MaxSmall, ck_big, ED_MinBig, LB_big, ED_MaxBig, ck_area1, ED_MinArea1,
    LB_area1, ED_MaxArea1, ck_area2, ED_MinArea2, LB_area2, ED_MaxArea2, ck_area3, ED_MinArea3, LB_area3, ED_MaxArea3,
    ck_Prime, ED_MinPrime, LB_Prime, ED_MaxPrime, ck_primeSum, ED_MinPrimeSum, LB_primeSum, ED_maxPrimeSum, ck_AC,
    ED_MinAC, LB_AC, ED_MaxAC, ck_dispersive, ED_minDispersive, LB_dispersive, ED_MaxDispersive, ck_dispersive2,
    ED_minDispersive2, LB_dispersive2, ED_MaxDispersive2, ck_Space, ED_MinSpace, LB_Space, ED_MaxSpace, ck_sum16,
    ed_minSum16, LB_sum16, ed_maxSum16, ck_MaxSpace, ED_MinMaxSpace, LB_MaxSpace, ED_MaxMaxSpace, ck_MinSpace,
    ED_MinMinSpace, LB_MinSpace, ED_MaxMinSpace, CK_HCall, ED_MinHCall, LB_HCall, ED_MaxHCall, ck_Hot, ED_MinHot,
    LB_Hot, ED_MaxHot, ck_setOver, ED_MinSetOver, LB_setOver, ED_MaxSetover, ck_HaveBall, ED_HaveBall1, ED_HaveBall2,
    ED_HaveBall3, ck_HaveEnd, ED_HaveEnd1, ED_HaveEnd2, ED_HaveEnd3, ck_xbh, Ed_MinXbh, LB_xbh, Ed_MaxXbh,
    ck_LikePerTerm, ED_MinLikePerTerm, LB_LikePerTerm, ED_MaxLikePerTerm, ck_endSum, ED_MinEndSum, LB_endSum,
    ED_MaxEndSum, ck_Comends, CB_Comends, LB_Comends1, ED_MinComends, LB_Comends, ED_maxComends, ck_maxLike,
    ED_MinMaxLike, LB_maxLike, ed_maxMaxLike, ck_OpenEnds, ed_MinOpenEnds, LB_OpenEnds, ed_maxOpenEnds, ck_Hends,
    ed_minHEnds, LB_Hends, ed_maxHends, ck_Lends, ed_MinLends, LB_Lends, ed_MaxLends, ck_Oends, ed_minOends, LB_Oends,
    ed_maxOends, ck_Eends, ed_minEends, LB_Eends, ed_maxEends, ck_Pends, ed_minPends, LB_Pends, ed_maxPends,
    ck_NPends, ed_minNPends, LB_NPends, ed_maxNPends, ck_ball1, PN_R1F, ck_R1F_prime, RadioG_R1F_prime, ck_R1F_oe,
    RadioG_R1F_OE, ck_R1F_div, CB_R1F_div, LB_R1F_divR, CB_R1F_divR, ck_R1F_YL, ED_R1F_minYL, LB_R1F_YL, ED_R1F_MaxYL,
    ck_R1F_ZF, ed_R1F_minZF, LB_R1F_ZF, ed_R1F_maxZF, ck_R1F_position, ED_MinBall1, LB_ball1, ED_MaxBall1,
    ck_R1F_Comster, ED_R1F_Comster, ck_ball2, PN_R2F, Ck_R2F_Prime, RadioG_R2F_Prime, CK_R2F_OE, RadioG_R2F_OE,
    Ck_R2F_Div, CB_R2F_Div, LB_R2F_divR, CB_R2F_divR, ck_R2F_YL, ED_R2F_minYL, LB_R2F_YL, ED_R2F_MaxYL, ck_R2F_ZF,
    ed_R2F_MinZF, LB_R2F_ZF, ed_R2F_maxZF, ck_R2F_position, ED_MinBall2, LB_ball2, ED_MaxBall2, ck_R2F_Comster,
    ED_R2F_Comster, ck_ball3, PN_R3F, Ck_R3F_Prime, RadioG_R3F_Prime, CK_R3F_OE, RadioG_R3F_OE, Ck_R3F_Div,
    CB_R3F_Div, LB_R3F_divR, CB_R3F_divR, ck_R3F_YL, ED_R3F_minYL, LB_R3F_YL, ED_R3F_MaxYL, ck_R3F_zf, ed_R3F_minZF,
    LB_R3F_zf, ed_R3F_maxzf, ck_R3F_position, ED_MinBall3, LB_Ball3, ED_MaxBall3, ck_R3F_Comster, ED_R3F_Comster,
    ck_ball4, PN_R4F, ck_R4F_Prime, RadioG_R4F_Prime, ck_R4F_OE, RadioG_R4F_oe, ck_R4F_Div, cb_R4F_div, LB_R4F_DIVR,
    cb_R4F_DivR, ck_R4F_YL, ed_R4F_minYl, LB_R4F_YL, ed_R4F_maxYL, ck_R4F_zf, ed_R4F_minZF, LB_R4F_ZF, ed_R4f_maxzf,
    ck_R4F_position, ED_Minball4, LB_Ball4, ED_MaxBall4, ck_R4F_Comster, ed_R4F_Comster, ck_ball5, PN_R5F,
    ck_R5F_Prime, RadioG_R5F_Prime, ck_R5F_OE, RadioG_R5F_oe, ck_R5F_Div, cb_R5F_div, LB_R5F_DIVR, cb_R5F_DivR,
    ck_R5F_YL, ed_R5F_minYl, LB_R5F_YL, ed_R5F_maxYL, ck_R5F_zf, ed_R5F_minZF, lb_R5F_zf, ed_R5F_maxZF,
    ck_R5F_position, ED_MinBall5, LB_ball5, ED_maxBall5, ck_R5F_Comster, ed_R5F_Comster, ck_ball6, PN_R6F,
    ck_R6F_Prime, RadioG_R6F_Prime, ck_R6F_OE, RadioG_R6F_oe, ck_R6F_Div, cb_R6F_div, LB_R6F_DIVR, cb_R6F_DivR,
    ck_R6F_YL, ed_R6F_minYl, LB_R6F_YL, ed_R6F_maxYL, ck_R6F_zf, ed_R6F_minZf, lb_R6F_zf, ed_R6F_maxZF,
    ck_R6F_position, ED_MinBall6, LB_Ball6, ED_MaxBall6, ck_R6F_Comster, ed_R6F_Comster, ck_CFilter1, LB_Cfilter11,
    CB_Cfilter1M, LB_Cfilter12, CB_Cfilter1N1, LB_Cfilter14, CB_CFilter1N2, LB_Cfilter13, ck_Cfilter2, LB_Cfilter21,
    ED_Cfilter2, LB_Cfilter23, ED_Filter_ComNos1, ck_Cfilter3, LB_Cfilter31, ED_Cfilter3, LB_Cfilter33,
    ED_Filter_ComNos2, ck_Cfilter4, LB_Cfilter41, ED_Cfilter4, LB_Cfilter43, ED_Filter_ComNos3, ck_selfYL, LB_SelfYL1,
    CB_SelfYL, LB_SelfYL2, CB_MinSelfYL, LB_SelfYL3, CB_MaxSelfYL, LB_SelfYL4, ck_Filter_Expression,
    LB_filter_Expression1, CB_Filter_Expression, LB_filter_Expression2, ck_filter_Expression_OE,
    RG_Filter_Expression_OE, ck_filter_Expression_prime, RG_Filter_Expression_Prime, ck_filter_Expression_between,
    ed_filter_minExpression, LB_filter_Expression3, ed_filter_maxExpression, ck_filter_Expression_inList,
    LB_filter_Expression4, ed_filter_ExpressionList, ck_Filter_CanError, ed_filter_Canerror, LB_filter_Canerror,
    ed_filter_Canerror2, ck_ComArea, LB_ComArea, CB_ComArea, CB_ComArea2, LB_ComArea2, CB_minComArea, LB_ComArea3,
    CB_MaxComArea, LB_ComArea4, ck_comAreaSum, ED_minComAreaSum, LB_ComAreaSum, ed_maxComAreaSum, ck_ComAreaYLSum,
    ED_MinComAreaYLSUM, LB_ComAreaYLSum, ED_MaxComAreaYLSUM, ck_Cdiv1, CB_Cdiv1, LB_CDivYu1, CB_CDivR1, LB_CDivShu1,
    ED_MinCdiv1, LB_CDiv1, ED_MaxCdiv1, ck_Cdiv2, CB_CDiv2, LB_CDivYu2, CB_CDivR2, LB_CDivShu2, ED_MinCDiv2, LB_CDiv2,
    ED_MaxCdiv2, ck_CDiv3, CB_CDiv3, LB_CDivYu3, CB_CDivR3, LB_CDivShu3, ED_MinCdiv3, LB_CDiv3, ED_maxCdiv3,
    ck_DivRSum, CB_DivRsum, LB_divRsum, ed_minDivRsum, LB_divRsum2, ed_maxDivRsum, CK_DivRYLSUM, CB_DivRYLSum,
    LB_DivRylSum, ED_minDivRylSum, LB_DivRylSum2, ED_maxDivRylSUm, ck_ComMutex, ck_ComMutex1, ED_ComMutex1_1,
    LB_ComMutex1_1, ED_ComMutex1_2, LB_ComMutex1_2, ck_ComMutex2, ED_ComMutex2_1, LB_ComMutex2_1, ED_ComMutex2_2,
    LB_ComMutex2_2, ck_ComMutex3, ED_ComMutex3_1, LB_ComMutex3_1, ED_ComMutex3_2, LB_ComMutex3_2, ck_ListMutex,
    LB_List1, ed_List1, LB_list2, ed_list2, ck_filter_dis1, ed_filter_dis1, SB_filter_dis1, ck_filter_dis2,
    ed_filter_dis2, SB_filter_dis2, ck_filter_dis3, ed_filter_dis3, SB_filter_dis3, ck_filter_dis4, ed_filter_dis4,
    SB_filter_dis4, ck_filter_dis5, ed_filter_dis5, SB_filter_dis5, ck_Filter_Rmode, CB_Filter_Rmode,
    CB_Filter_Rmode_Label1, PN_Filter_Rmode, CB_Filter_Rmode_Label2, ED_Filter_Rmode, ck_Filter_Rmode2,
    CB_Filter_Rmode2, CB_Filter_Rmode2_Label1, PN_Filter_Rmode2, CB_Filter_Rmode2_Label2, ED_Filter_Rmode2,
    ck_filter_Amode, CB_filter_Amode, CB_filter_Amode_Label1, PN_FIlter_Amode, CB_filter_Amode_Label2,
    ED_filter_Amode, ck_Filter_HLT1, LB_Filter_HLT1_Name, CB_Filter_HLT1_Name, LB_Filter_HLT1_H, CB_Filter_HLT1_H,
    LB_Filter_HLT1_L, CB_Filter_HLT1_L, LB_Filter_HLT1, CB_Filter_minHLT1, LB_Filter_HLT1_, CB_Filter_MaxHLT1,
    ck_Filter_HLT2, LB_Filter_HLT2_Name, CB_Filter_HLT2_Name, LB_Filter_HLT2_H, CB_Filter_HLT2_H, LB_Filter_HLT2_L,
    CB_Filter_HLT2_L, LB_Filter_HLT2, CB_Filter_minHLT2, LB_Filter_HLT2_, CB_Filter_MaxHLT2, ck_Filter_HLT3,
    LB_Filter_HLT3_Name, CB_Filter_HLT3_Name, LB_Filter_HLT3_H, CB_Filter_HLT3_H, LB_Filter_HLT3_L, CB_Filter_HLT3_L,
    LB_Filter_HLT3, CB_Filter_minHLT3, LB_Filter_HLT3_, CB_Filter_maxHLT3, ck_Filter_HLT_emptyH, CB_Filter_HLT_emptyH,
    LB_Filter_HLT_emptyH, ed_Filter_HLT_minEmptyH, LB_Filter_HLT_emptyH_, ed_Filter_HLT_maxEmptyH,
    ck_Filter_HLT_emptyL, CB_Filter_HLT_emptyL, LB_Filter_HLT_emptyL, ed_Filter_HLT_minEmptyL, LB_Filter_HLT_emptyL_,
    ed_Filter_HLT_maxEmptyL, ck_Filter_ComArea1, LB_Filter_ComArea1_name, CB_Filter_ComArea1_Name,
    LB_Filter_ComArea1_AreaName, CB_Filter_ComArea1_Area, LB_Filter_ComArea1, CB_Filter_minComArea1,
    LB_Filter_ComArea1_, CB_Filter_maxComArea1, ck_Filter_ComArea2, LB_Filter_ComArea2_name, CB_Filter_ComArea2_Name,
    LB_Filter_ComArea2_AreaName, CB_Filter_ComArea2_Area, LB_Filter_ComArea2, CB_Filter_minComArea2,
    LB_Filter_ComArea2_, CB_Filter_maxComArea2, ck_Filter_ComArea3, LB_Filter_ComArea3_name, CB_Filter_ComArea3_Name,
    LB_Filter_ComArea3_AreaName, CB_Filter_ComArea3_Area, LB_Filter_ComArea3, CB_Filter_minComArea3,
    LB_Filter_ComArea3_, CB_Filter_maxComArea3, ck_filter_ComEnds, ED_filter_Comends, LB_Filter_ComEnds,
    CB_filter_minComEnds, LB_Filter_ComEnds2, CB_filter_maxComEnds, ck_Filter_betterComArea, LB_Filter_betterComArea,
    ED_Filter_betterComArea1, ck_Filter_betterComArea1, ED_Filter_betterComArea2, SB_Filter_betterComArea,
    ck_Filter_betterComArea2, ED_Filter_betterComArea3,
};

// ---- numbered families (entry 0 unused) ----
inline constexpr const char* const kPositionBoxes[7] = {"", ck_ball1, ck_ball2, ck_ball3, ck_ball4, ck_ball5, ck_ball6};

}   // namespace FilterControls
// clang-format on
