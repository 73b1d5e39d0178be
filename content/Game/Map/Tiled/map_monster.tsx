<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.0" name="map_monster" tilewidth="100" tileheight="100" tilecount="49" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <terraintypes>
  <terrain name="3001" tile="3001"/>
  <terrain name="3002" tile="3002"/>
  <terrain name="3003" tile="3003"/>
  <terrain name="3004" tile="3004"/>
  <terrain name="3005" tile="3005"/>
  <terrain name="3006" tile="3006"/>
  <terrain name="3007" tile="3007"/>
  <terrain name="3008" tile="3008"/>
  <terrain name="3012" tile="3012"/>
  <terrain name="3013" tile="3013"/>
  <terrain name="3014" tile="3014"/>
  <terrain name="3015" tile="3015"/>
  <terrain name="3016" tile="3016"/>
  <terrain name="3017" tile="3017"/>
  <terrain name="3018" tile="3018"/>
  <terrain name="3019" tile="3019"/>
  <terrain name="3020" tile="3020"/>
  <terrain name="3021" tile="3021"/>
  <terrain name="3022" tile="3022"/>
  <terrain name="3023" tile="3023"/>
  <terrain name="3024" tile="3024"/>
  <terrain name="3025" tile="3025"/>
  <terrain name="3026" tile="3026"/>
  <terrain name="3027" tile="3027"/>
  <terrain name="3028" tile="3028"/>
  <terrain name="3029" tile="3029"/>
  <terrain name="3030" tile="3030"/>
  <terrain name="3031" tile="3031"/>
  <terrain name="3032" tile="3032"/>
  <terrain name="3033" tile="3033"/>
  <terrain name="3034" tile="3034"/>
  <terrain name="3035" tile="3035"/>
  <terrain name="3036" tile="3036"/>
  <terrain name="3037" tile="3037"/>
  <terrain name="3038" tile="3038"/>
  <terrain name="3039" tile="3039"/>
  <terrain name="3040" tile="3040"/>
  <terrain name="3041" tile="3041"/>
  <terrain name="3042" tile="3042"/>
  <terrain name="3052" tile="3052"/>
  <terrain name="3057" tile="3057"/>
  <terrain name="3063" tile="3063"/>
  <terrain name="3088" tile="3088"/>
  <terrain name="3089" tile="3089"/>
  <terrain name="8001" tile="8001"/>
  <terrain name="8002" tile="8002"/>
  <terrain name="8003" tile="8003"/>
  <terrain name="8004" tile="8004"/>
  <terrain name="8005" tile="8005"/>
 </terraintypes>
 <tile id="3001">
  <image width="64" height="64" source="tiles/map_monster/3001.png"/>
 </tile>
 <tile id="3002">
  <image width="64" height="64" source="tiles/map_monster/3002.png"/>
 </tile>
 <tile id="3003">
  <image width="64" height="64" source="tiles/map_monster/3003.png"/>
 </tile>
 <tile id="3004">
  <image width="64" height="64" source="tiles/map_monster/3004.png"/>
 </tile>
 <tile id="3005">
  <image width="64" height="64" source="tiles/map_monster/3005.png"/>
 </tile>
 <tile id="3006">
  <image width="64" height="64" source="tiles/map_monster/3006.png"/>
 </tile>
 <tile id="3007">
  <image width="64" height="64" source="tiles/map_monster/3007.png"/>
 </tile>
 <tile id="3008">
  <image width="64" height="64" source="tiles/map_monster/3008.png"/>
 </tile>
 <tile id="3012">
  <image width="64" height="64" source="tiles/map_monster/3012.png"/>
 </tile>
 <tile id="3013">
  <image width="64" height="64" source="tiles/map_monster/3013.png"/>
 </tile>
 <tile id="3014">
  <image width="64" height="64" source="tiles/map_monster/3014.png"/>
 </tile>
 <tile id="3015">
  <image width="64" height="64" source="tiles/map_monster/3015.png"/>
 </tile>
 <tile id="3016">
  <image width="64" height="64" source="tiles/map_monster/3016.png"/>
 </tile>
 <tile id="3017">
  <image width="64" height="64" source="tiles/map_monster/3017.png"/>
 </tile>
 <tile id="3018">
  <image width="64" height="64" source="tiles/map_monster/3018.png"/>
 </tile>
 <tile id="3019">
  <image width="64" height="64" source="tiles/map_monster/3019.png"/>
 </tile>
 <tile id="3020">
  <image width="64" height="64" source="tiles/map_monster/3020.png"/>
 </tile>
 <tile id="3021">
  <image width="64" height="64" source="tiles/map_monster/3021.png"/>
 </tile>
 <tile id="3022">
  <image width="64" height="64" source="tiles/map_monster/3022.png"/>
 </tile>
 <tile id="3023">
  <image width="64" height="64" source="tiles/map_monster/3023.png"/>
 </tile>
 <tile id="3024">
  <image width="64" height="64" source="tiles/map_monster/3024.png"/>
 </tile>
 <tile id="3025">
  <image width="64" height="64" source="tiles/map_monster/3025.png"/>
 </tile>
 <tile id="3026">
  <image width="64" height="64" source="tiles/map_monster/3026.png"/>
 </tile>
 <tile id="3027">
  <image width="64" height="64" source="tiles/map_monster/3027.png"/>
 </tile>
 <tile id="3028">
  <image width="64" height="64" source="tiles/map_monster/3028.png"/>
 </tile>
 <tile id="3029">
  <image width="64" height="64" source="tiles/map_monster/3029.png"/>
 </tile>
 <tile id="3030">
  <image width="64" height="64" source="tiles/map_monster/3030.png"/>
 </tile>
 <tile id="3031">
  <image width="64" height="64" source="tiles/map_monster/3031.png"/>
 </tile>
 <tile id="3032">
  <image width="64" height="64" source="tiles/map_monster/3032.png"/>
 </tile>
 <tile id="3033">
  <image width="64" height="64" source="tiles/map_monster/3033.png"/>
 </tile>
 <tile id="3034">
  <image width="64" height="64" source="tiles/map_monster/3034.png"/>
 </tile>
 <tile id="3035">
  <image width="64" height="64" source="tiles/map_monster/3035.png"/>
 </tile>
 <tile id="3036">
  <image width="64" height="64" source="tiles/map_monster/3036.png"/>
 </tile>
 <tile id="3037">
  <image width="64" height="64" source="tiles/map_monster/3037.png"/>
 </tile>
 <tile id="3038">
  <image width="64" height="64" source="tiles/map_monster/3038.png"/>
 </tile>
 <tile id="3039">
  <image width="64" height="64" source="tiles/map_monster/3039.png"/>
 </tile>
 <tile id="3040">
  <image width="64" height="64" source="tiles/map_monster/3040.png"/>
 </tile>
 <tile id="3041">
  <image width="64" height="64" source="tiles/map_monster/3041.png"/>
 </tile>
 <tile id="3042">
  <image width="64" height="64" source="tiles/map_monster/3042.png"/>
 </tile>
 <tile id="3052">
  <image width="64" height="64" source="tiles/map_monster/3052.png"/>
 </tile>
 <tile id="3057">
  <image width="64" height="64" source="tiles/map_monster/3057.png"/>
 </tile>
 <tile id="3063">
  <image width="64" height="64" source="tiles/map_monster/3063.png"/>
 </tile>
 <tile id="3088">
  <image width="64" height="64" source="tiles/map_monster/3088.png"/>
 </tile>
 <tile id="3089">
  <image width="64" height="64" source="tiles/map_monster/3089.png"/>
 </tile>
 <tile id="8001">
  <image width="64" height="64" source="tiles/map_monster/8001.png"/>
 </tile>
 <tile id="8002">
  <image width="64" height="64" source="tiles/map_monster/8002.png"/>
 </tile>
 <tile id="8003">
  <image width="64" height="64" source="tiles/map_monster/8003.png"/>
 </tile>
 <tile id="8004">
  <image width="64" height="64" source="tiles/map_monster/8004.png"/>
 </tile>
 <tile id="8005">
  <image width="64" height="64" source="tiles/map_monster/8005.png"/>
 </tile>
</tileset>
