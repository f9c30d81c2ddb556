/*
 * Checks how a list adapter lays rows of different heights into a scroll view 400 high, and where
 * the list stands after a start, a refresh and a jump to a row. The test adapter takes its row
 * count and heights from a public vector, so a test changes that vector and then calls
 * notifyDataChange. Positions are measured upwards from the bottom of the inner container.
 */
#include <vector>

#include "MenuFixture.h"
#include "menu/BaseListAdapter.h"
#include "menu/BaseListItem.h"

namespace {

// Rows of given heights, each from a row layout of that height.
class HeightsAdapter : public BaseListAdapter {
 public:
  static HeightsAdapter* create(const ScratchFolder& folder, std::vector<int> heights) {
    auto* adapter = new HeightsAdapter(folder, std::move(heights));
    adapter->autorelease();
    return adapter;
  }
  BaseListItem* getView(int index, BaseListItem* reuse) override {
    // An old row is taken back only if its height fits; otherwise a layout file is written, named
    // after the height, and a new row is made from it.
    if (reuse && reuse->getSize().height == heights[index]) {
      ++reused;
      return reuse;
    }
    const std::string file = folder_.write(
        "row_" + std::to_string(heights[index]) + ".json",
        R"({"root": {"type": "Panel", "width": 600, "height": )" + std::to_string(heights[index]) + "}}");
    return BaseListItem::create(file);
  }
  int getCount() override { return static_cast<int>(heights.size()); }

  std::vector<int> heights;
  int reused = 0;

 private:
  HeightsAdapter(const ScratchFolder& folder, std::vector<int> rows)
      : heights(std::move(rows)), folder_(folder) {}
  // Only a reference, so the folder has to outlive the adapter.
  const ScratchFolder& folder_;
};

class ListAdapterTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    view = engine::ui::ScrollView::create();
    view->setContentSize(engine::Size(600, 400));
    // The view has no parent to hold it, so this reference keeps it alive for the test.
    keepView = view;
  }
  // At 0 the list's bottom is in view; at the view's height less the list's height its top is, for
  // example 400 - 1000 = -600.
  float innerY() const { return view->getInnerContainer()->getPosition().y; }

  engine::ui::ScrollView* view = nullptr;
  engine::RefPtr<engine::ui::ScrollView> keepView;
};

TEST_F(ListAdapterTest, ShortListIsAsHighAsTheViewWithTheFirstRowOnTop) {
  // Together 250, less than the view, so the inner container is stretched to 400 and the rows hang
  // from its top: 400 - 100 = 300, then 300 - 150 = 150.
  auto* adapter = HeightsAdapter::create(*scratch, {100, 150});
  ASSERT_TRUE(adapter->init(view, static_cast<BaseMenuLayer*>(nullptr)));
  EXPECT_EQ(view->getChildrenCount(), 2u);
  EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 400);
  EXPECT_FLOAT_EQ(adapter->getItem(0)->getPosition().y, 300);
  EXPECT_FLOAT_EQ(adapter->getItem(1)->getPosition().y, 150);
  EXPECT_FLOAT_EQ(innerY(), 0);
  EXPECT_EQ(adapter->getItem(2), nullptr);
}

TEST_F(ListAdapterTest, LongListStartsAtItsFirstRowAndKeepsItsPlaceOnRefresh) {
  auto* adapter = HeightsAdapter::create(*scratch, {200, 200, 200, 200, 200});
  adapter->init(view, static_cast<BaseMenuLayer*>(nullptr));
  EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 1000);
  EXPECT_FLOAT_EQ(innerY(), -600);
  EXPECT_FLOAT_EQ(adapter->getItem(0)->getPosition().y, 800);

  // Four rows are 800 high, which allows positions from -400 to 0. -300 is still within that, so
  // the refresh has no reason to move the list.
  view->getInnerContainer()->setPosition(0, -300);
  adapter->heights.pop_back();
  adapter->notifyDataChange(false);
  EXPECT_EQ(view->getChildrenCount(), 4u);
  EXPECT_GE(adapter->reused, 4);
  EXPECT_FLOAT_EQ(innerY(), -300);
}

TEST_F(ListAdapterTest, SetItemCentresARowWithinTheListsEnds) {
  auto* adapter = HeightsAdapter::create(*scratch, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  adapter->init(view, static_cast<BaseMenuLayer*>(nullptr));
  struct Case {
    int row;
    float y;
  };
  // Rows near the top show the list's top, near the bottom its bottom.
  for (const Case& c : {Case{0, -600}, Case{1, -600}, Case{5, -250}, Case{8, 0}, Case{9, 0}}) {
    adapter->setItem(c.row);
    EXPECT_FLOAT_EQ(innerY(), c.y) << "row " << c.row;
  }
}

}  // namespace
